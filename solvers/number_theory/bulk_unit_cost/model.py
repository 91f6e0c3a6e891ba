"""Model of bulk_unit_cost: the least cost of at least n units when one unit costs a and a bulk of
m units costs b.

Reference: try every number of bulks p from 0 to ceil(n / m), singles for the rest, while that is
at most 10^5 choices. Beyond that: the cost p*b + max(0, n - p*m)*a is linear in p on 0..n/m and
again from n/m on, so its least value is at p = 0, floor(n / m) or ceil(n / m).
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, INT_MAX)
    m = r.int("m", 1, INT_MAX)
    a = r.int("a", 1, INT_MAX)
    b = r.int("b", 1, INT_MAX)
    r.require(n * a <= INT_MAX and n * b <= INT_MAX, "n*a or n*b beyond 32 bits")
    r.end()
    return n, m, a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            n = rng.choice([INT_MAX, rng.randint(1, INT_MAX), 1, 2])
            m = rng.choice([1, 2, INT_MAX, n, rng.randint(1, n), rng.randint(1, INT_MAX)])
            a = rng.choice([INT_MAX // n, 1, rng.randint(1, INT_MAX // n)])
            b = rng.choice(
                [INT_MAX // n, 1, rng.randint(1, INT_MAX // n), min(INT_MAX // n, m * a)]
            )
        else:
            n, m, a = (
                rng.randint(1, 30),
                rng.choice([1, 2, 3, rng.randint(1, 40)]),
                rng.randint(1, 9),
            )
            b = rng.choice([m * a, m * a - 1, m * a + 1, rng.randint(1, 3 * m * a), a, 1])
        text = f"{n} {m} {a} {b}\n"
        if validate(text) is None:
            return text


def reference(text):
    n, m, a, b = read(Reader(text))
    top = -(-n // m)
    candidates = range(top + 1) if top <= 10**5 else (0, n // m, top)
    return f"{min(p * b + max(0, n - p * m) * a for p in candidates)}\n"


def small_space():
    """n, m, a and b from 1 to 6."""
    return (f"{n} {m} {a} {b}\n" for n, m, a, b in product(range(1, 7), repeat=4))
