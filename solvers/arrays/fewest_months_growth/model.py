"""Model of fewest_months_growth: the fewest of twelve months whose growths add up to at least
k, or -1 when all twelve fall short (k = 0 needs no month).

Reference: every subset of the twelve months is tried (4096 of them); the answer is the size of
the smallest subset whose growths reach k.
"""
from itertools import combinations

from suite.model_kit import Reader


def read(r):
    k = r.int("k", 0, 100)
    g = [r.int("g[i]", 0, 100) for _ in range(12)]
    r.end()
    return k, g


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        k = 100
        g = [rng.choice([100, 0, rng.randint(0, 100)]) for _ in range(12)]
    else:
        g = [
            rng.choice([0, 0, 1, 2, 5, 100, rng.randint(0, 10), rng.randint(0, 100)])
            for _ in range(12)
        ]
        tot = sum(g)
        k = min(100, rng.choice([0, 0, 1, tot, tot + 1, tot - 1, 100, rng.randint(0, 100)]))
        k = max(k, 0)
    return f"{k}\n{' '.join(map(str, g))}\n"


def reference(text):
    k, g = read(Reader(text))
    for c in range(0, 13):
        if any(sum(sub) >= k for sub in combinations(g, c)):
            return f"{c}\n"
    return "-1\n"
