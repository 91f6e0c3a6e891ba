"""Model of closest_window_spread: choose n of m values so that the largest minus the smallest
chosen value is as small as possible; print that difference.

Reference: every choice of n of the m values is tried on small instances; large ones (beyond
brute force) try every pair of a smallest and a largest value and count the values between them.
"""
import itertools
from itertools import combinations

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, 54)
    m = r.int("m", n, 54)
    v = [r.int("v[i]", 1, INT_MAX) for _ in range(m)]
    r.end()
    return n, m, v


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        m = 54
        n = rng.choice([1, 54, rng.randint(1, 54)])
        v = [rng.choice([1, INT_MAX, rng.randint(1, INT_MAX)]) for _ in range(m)]
        return f"{n} {m}\n{' '.join(map(str, v))}\n"
    m = rng.choice([1, 2, 3, rng.randint(1, 8), rng.randint(1, 12)])
    n = rng.choice([1, m, rng.randint(1, m)])
    pool = rng.choice(
        [
            [1],
            [1, INT_MAX],
            [rng.randint(1, 30) for _ in range(5)],
            [rng.randint(1, INT_MAX) for _ in range(5)],
        ]
    )
    v = [rng.choice(pool) for _ in range(m)]
    return f"{n} {m}\n{' '.join(map(str, v))}\n"


def reference(text):
    n, m, v = read(Reader(text))
    if m <= 14:
        return str(min(max(c) - min(c) for c in combinations(v, n)))
    best = None
    for lo in v:
        for hi in v:
            if hi >= lo and sum(1 for x in v if lo <= x <= hi) >= n:
                best = hi - lo if best is None else min(best, hi - lo)
    return str(best)


def small_space():
    """Every choice of n from m <= 4 values in 1..4."""
    for m in range(1, 5):
        for v in itertools.product(range(1, 5), repeat=m):
            for n in range(1, m + 1):
                yield f"{n} {m}\n{' '.join(map(str, v))}\n"
