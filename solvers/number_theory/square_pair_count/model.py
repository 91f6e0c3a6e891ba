"""Model of square_pair_count: how many pairs of non-negative integers (a, b) satisfy a*a + b = n
and a + b*b = m.

Reference: try every a with a*a <= n; the first equation gives b = n - a*a >= 0.
"""
from math import isqrt

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, 46340)
    m = r.int("m", 1, INT_MAX)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, m = read(Reader(text))
    # a*a + b = n fixes b for each a
    count = sum(1 for a in range(isqrt(n) + 1) if a + (n - a * a) ** 2 == m)
    return f"{count}\n"


def generate(rng, size):
    if size == "max":
        return rng.choice(["46340 2147483647\n", "46340 46340\n", "46225 1\n", "1 2147483647\n"])
    a, b = rng.randint(0, 30), rng.randint(0, 30)
    n, m = a * a + b, a + b * b
    if rng.random() < 0.4 or n < 1 or m < 1:
        n, m = rng.randint(1, 200), rng.randint(1, 200)
    n = rng.choice([n, n, n + 1, 1, 9, 14])
    m = rng.choice([m, m, m - 1, 1, 3, 28, rng.randint(1, INT_MAX)])
    return f"{min(max(n, 1), 46340)} {max(m, 1)}\n"


def small_space():
    """n and m from 1 to 45."""
    return (f"{n} {m}\n" for n in range(1, 46) for m in range(1, 46))
