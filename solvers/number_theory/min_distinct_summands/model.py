"""Model of min_distinct_summands: the smallest m with n = 1 + (a sum of m distinct integers from
1 .. k-1), or -1.

Reference: for k up to 13, every subset of 1..k-1 is summed and the fewest elements per total
kept. Beyond, with m summands every total from 1 + m(m+1)/2 (the smallest m) to 1 + top(m)
(the largest m, top(m) = m(2k - m - 1)/2) is reachable (move summands up one at a time); so m
is the smallest m <= k - 1 with top(m) >= n - 1, found from the quadratic's root by isqrt and
stepped to the exact value, provided 1 + m(m+1)/2 <= n; otherwise -1.
"""
from itertools import combinations
from math import isqrt

from suite.model_kit import Reader

LL_MAX = 2**63 - 1
K_MAX = 1073741823
SUBSETS = 13


def read(r):
    n = r.int("n", 1, LL_MAX)
    k = r.int("k", 2, K_MAX)
    r.end()
    return n, k


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, k = read(Reader(text))
    if k <= SUBSETS:
        fewest = {}
        for m in range(k):
            for parts in combinations(range(1, k), m):
                fewest.setdefault(1 + sum(parts), m)
        return f"{fewest.get(n, -1)}\n"
    top = lambda m: m * (2 * k - m - 1) // 2
    need = n - 1
    if top(k - 1) < need:
        return "-1\n"
    disc = (2 * k - 1) ** 2 - 8 * need
    m = max(0, ((2 * k - 1) - isqrt(max(disc, 0))) // 2 - 1)
    while m > 0 and top(m - 1) >= need:
        m -= 1
    while top(m) < need:
        m += 1
    return f"{m}\n" if 1 + m * (m + 1) // 2 <= n else "-1\n"


def generate(rng, size):
    if size == "max":
        k = rng.choice([K_MAX, 10**9, rng.randint(2, K_MAX)])
        total = 1 + (k - 1) * k // 2
        n = rng.choice([LL_MAX, total, total + 1, total - 1, rng.randint(1, total)])
        return f"{n} {k}\n"
    k = rng.choice(
        [2, 3, 4, 5, rng.randint(2, SUBSETS), rng.randint(2, SUBSETS), rng.randint(2, 10**6)]
    )
    total = 1 + (k - 1) * k // 2
    n = rng.choice(
        [
            1,
            2,
            4,
            5,
            7,
            8,
            total,
            total + 1,
            total - 1,
            rng.randint(1, total + 2),
            rng.randint(1, LL_MAX),
        ]
    )
    return f"{max(1, n)} {k}\n"


def small_space():
    """n from 1 to 60 and k from 2 to 31."""
    return (f"{n} {k}\n" for n in range(1, 61) for k in range(2, 32))
