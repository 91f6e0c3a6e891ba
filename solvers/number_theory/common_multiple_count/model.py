"""Model of common_multiple_count: how many of 1..n are divisible by every number from 2 to 10.

Reference: for n up to 20000, test every k in 1..n against each of 2..10. For larger n, the
numbers divisible by all of 2..10 are the multiples of their least common multiple (math.lcm),
counted as n // lcm.
"""
from math import lcm
from suite.model_kit import Reader

LL_MAX = 2**63 - 1
SMALL = 20000


def read(r):
    n = r.int("n", 1, LL_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n = read(Reader(text))
    if n <= SMALL:
        count = sum(1 for k in range(1, n + 1) if all(k % d == 0 for d in range(2, 11)))
    else:
        count = n // lcm(*range(2, 11))
    return f"{count}\n"


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([LL_MAX, LL_MAX - 1, rng.randint(LL_MAX // 2, LL_MAX)])}\n"
    k = rng.randint(1, 7)
    n = rng.choice(
        [
            1,
            2519,
            2520,
            2521,
            2520 * k - 1,
            2520 * k,
            rng.randint(1, SMALL),
            rng.randint(1, LL_MAX),
            rng.randint(1, 10**12),
        ]
    )
    return f"{n}\n"


def small_space():
    """n from 1 to 1000, and from 2000 to 3000 around the first multiple of 2520."""
    return (f"{n}\n" for n in list(range(1, 1001)) + list(range(2000, 3001)))
