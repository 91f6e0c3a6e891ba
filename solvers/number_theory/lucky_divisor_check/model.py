"""Model of lucky_divisor_check: does some lucky number (digits 4 and 7 only) divide n, n itself
included?

Reference: list every lucky number up to n (all strings of 4s and 7s of up to ten digits) and
test each as a divisor: a different route from the solver's trial division of n.
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
LUCKY = sorted(int("".join(d)) for k in range(1, 11) for d in product("47", repeat=k))


def read(r):
    n = r.int("n", 1, INT_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n = read(Reader(text))
    return "YES" if any(n % v == 0 for v in LUCKY if v <= n) else "NO"


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([INT_MAX, 2147483644, 2147483646, 777777777 * 2, rng.choice(LUCKY[:1022]) * 1])}\n"
    v = rng.choice(LUCKY[:30])
    n = rng.choice(
        [
            1,
            2,
            3,
            4,
            7,
            13,
            14,
            16,
            49,
            141,
            999,
            1000,
            v,
            v * rng.randint(1, 50),
            v * 3 + 1,
            rng.randint(1, 10000),
            rng.randint(1, INT_MAX),
            47 * 47,
            2 * 3 * 5 * 11 * 13,
        ]
    )
    return f"{n}\n"


def small_space():
    """n from 1 to 2000."""
    return (f"{n}\n" for n in range(1, 2001))
