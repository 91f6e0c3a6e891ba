"""Model of two_term_combination_check: is c = a*x + b*y for some integers x, y >= 0?

Reference: for c up to 3000, try every x and y. For larger c, a different exact method than the
solver's: with g = gcd(a, b), c must be a multiple of g; the smallest x >= 0 that makes c - a*x
a multiple of b is (c/g) * (a/g)^-1 mod (b/g), and c is made exactly when a*x <= c for it.
"""
from itertools import product
from math import gcd

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
SMALL = 3000


def read(r):
    a = r.int("a", 1, INT_MAX)
    b = r.int("b", 1, INT_MAX)
    c = r.int("c", 1, INT_MAX)
    r.end()
    return a, b, c


def validate(text):
    return Reader.check(text, read)


def made(a, b, c):
    if c <= SMALL:
        return any((c - a * x) % b == 0 for x in range(c // a + 1))
    g = gcd(a, b)
    if c % g:
        return False
    a, b, c = a // g, b // g, c // g
    x = c * pow(a, -1, b) % b if b > 1 else 0
    return a * x <= c


def reference(text):
    return "Yes" if made(*read(Reader(text))) else "No"


def generate(rng, size):
    if size == "max":
        a, b, c = rng.choice(
            [
                (INT_MAX, INT_MAX, INT_MAX),
                (1, 1, INT_MAX),
                (2, 2, INT_MAX),
                (46340, 46341, 2147349259),
                (46341, 46340, 2147349260),
                (rng.randint(1, 50000), rng.randint(1, 50000), INT_MAX),
                (rng.randint(1, INT_MAX), rng.randint(1, INT_MAX), INT_MAX),
            ]
        )
        return f"{a} {b} {c}\n"
    hi = rng.choice([5, 30, 300])
    a, b = rng.randint(1, hi), rng.randint(1, hi)
    if rng.random() < 0.2:
        b = a
    pick = rng.random()
    if pick < 0.3:
        c = a * b - a - b + rng.choice([0, 1, -1])  # around the largest total not made
    elif pick < 0.6:
        c = rng.randint(1, SMALL)
    elif pick < 0.8:
        c = rng.randint(1, INT_MAX)
        a, b = rng.randint(1, rng.choice([10, 50000, INT_MAX])), rng.randint(
            1, rng.choice([10, 50000, INT_MAX])
        )
    else:
        c = rng.choice([a, b, a + b, 1])
    return f"{a} {b} {max(1, c)}\n"


def small_space():
    """a, b and c from 1 to 12."""
    return (f"{a} {b} {c}\n" for a, b, c in product(range(1, 13), repeat=3))
