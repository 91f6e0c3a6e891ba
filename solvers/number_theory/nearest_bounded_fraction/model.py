"""Model of nearest_bounded_fraction: the fraction a/b with 1 <= b <= n and a >= 0 closest to x/y;
ties to the smallest denominator, then the smallest numerator.

Reference: for each denominator b in increasing order, the numerators a near x*b/y (from one
below its floor to one above its ceiling, not below 0: any other a is farther), by increasing
a; a candidate replaces the best only when strictly closer, compared exactly in integers.
"""
from itertools import product

from suite.model_kit import Reader


def read(r):
    x = r.int("x", 1, 100000)
    y = r.int("y", 1, 100000)
    n = r.int("n", 1, 100000)
    r.end()
    return x, y, n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    x, y, n = read(Reader(text))
    # |a/b - x/y| = |a*y - x*b| / (b*y); y is common, so compare |a*y - x*b| / b exactly
    best_a, best_b, best_d = None, 1, None
    for b in range(1, n + 1):
        c = x * b // y
        for a in range(max(0, c - 1), c + 3):
            d = abs(a * y - x * b)
            if best_a is None or d * best_b < best_d * b:
                best_a, best_b, best_d = a, b, d
    return f"{best_a}/{best_b}\n"


def generate(rng, size):
    if size == "max":
        return rng.choice(
            [
                f"{rng.randint(1, 100000)} {rng.randint(1, 100000)} 100000\n",
                "100000 1 100000\n",
                "1 100000 100000\n",
                "99999 100000 100000\n",
            ]
        )
    x, y = rng.randint(1, rng.choice([10, 1000, 100000])), rng.randint(
        1, rng.choice([10, 1000, 100000])
    )
    if rng.random() < 0.15:
        x, y = rng.choice(
            [(3, 7), (7, 2), (1, 100000), (100000, 1), (32704, 42950), (1, 2), (5, 10)]
        )
    n = rng.choice([1, 2, 3, 10, y, max(1, y - 1), rng.randint(1, 300)])
    return f"{x} {y} {min(n, 300)}\n"


def small_space():
    """x, y and n from 1 to 12."""
    return (f"{x} {y} {n}\n" for x, y, n in product(range(1, 13), repeat=3))
