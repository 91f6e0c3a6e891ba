"""Model of negative_price_haul: the most a buyer earns taking at most m of n goods, taking only
goods with a negative price (the seller pays).

Reference: every subset of at most m goods is tried on small instances (a good with a price of
zero or more may not be taken); the best earning is the largest negated sum. Large instances sum
the m most negative prices, selected with heapq.nsmallest.
"""
import itertools
import heapq
from itertools import combinations

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 1, 100002)
    m = r.int("m", 1, n)
    p = [r.int("p[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.end()
    return n, m, p


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([100002, 20000, 5000])
        m = rng.choice([n, n // 2, 1])
        p = [rng.choice([INT_MIN, INT_MAX, 0, -1, rng.randint(INT_MIN, INT_MAX)]) for _ in range(n)]
        return f"{n} {m}\n{' '.join(map(str, p))}\n"
    n = rng.choice([1, 1, 2, 3, rng.randint(1, 8), rng.randint(1, 10)])
    m = rng.choice([1, n, rng.randint(1, n)])
    pool = [0, -1, 1, INT_MIN, INT_MAX, rng.randint(-10, 10), rng.randint(INT_MIN, INT_MAX)]
    p = [rng.choice(pool) for _ in range(n)]
    return f"{n} {m}\n{' '.join(map(str, p))}\n"


def reference(text):
    n, m, p = read(Reader(text))
    if n <= 10:
        best = 0
        for c in range(1, m + 1):
            for sub in combinations(p, c):
                if all(x < 0 for x in sub):
                    best = max(best, -sum(sub))
        return str(best)
    return str(-sum(x for x in heapq.nsmallest(m, p) if x < 0))


def small_space():
    """Every 1 to 3 prices in -2..1 with every limit m."""
    for n in range(1, 4):
        for p in itertools.product(range(-2, 2), repeat=n):
            for m in range(1, n + 1):
                yield f"{n} {m}\n{' '.join(map(str, p))}\n"
