"""Model of covering_pack_cost: the least cost of covering at least b = n*m - k units with packs of
n units at c each and single units at d each.

Reference: try every number of packs p from 0 to ceil(b / n) and buy singles for what is left,
while that is at most 10^5 choices. Beyond that: the cost p*c + max(0, b - p*n)*d is linear in p on
0..b/n and again from b/n on, so its least value is at p = 0, floor(b / n) or ceil(b / n).
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def least_cost(c, d, n, b):
    if b <= 0:
        return 0
    top = -(-b // n)
    candidates = range(top + 1) if top <= 10**5 else (0, b // n, top)
    return min(p * c + max(0, b - p * n) * d for p in candidates)


def read(r):
    c = r.int("c", 1, INT_MAX)
    d = r.int("d", 1, INT_MAX)
    n = r.int("n", 1, INT_MAX)
    m = r.int("m", 1, INT_MAX)
    r.require(n * m <= INT_MAX, "n*m beyond 32 bits")
    k = r.int("k", 0, INT_MAX)
    r.require(least_cost(c, d, n, n * m - k) <= INT_MAX, "least cost beyond 32 bits")
    r.end()
    return c, d, n, m, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            c = rng.choice([1, INT_MAX, rng.randint(1, INT_MAX), rng.randint(1, 1000)])
            d = rng.choice([1, INT_MAX, rng.randint(1, INT_MAX), rng.randint(1, 1000)])
            n = rng.choice([1, INT_MAX, rng.randint(1, 50000)])
            m = rng.choice([1, INT_MAX // n, rng.randint(1, INT_MAX // n)])
            k = rng.choice([0, 1, INT_MAX, rng.randint(0, n * m)])
        else:
            c, d = rng.randint(1, 30), rng.randint(1, 10)
            n, m = rng.choice([1, 2, 3, rng.randint(1, 10)]), rng.randint(1, 6)
            c = rng.choice([c, n * d, n * d - 1, n * d + 1, max(1, (n - 1) * d)])
            k = rng.choice([0, 1, n * m, n * m - 1, n * m + 1, rng.randint(0, n * m)])
        text = f"{c} {d}\n{n} {m}\n{k}\n"
        if validate(text) is None:
            return text


def reference(text):
    c, d, n, m, k = read(Reader(text))
    return f"{least_cost(c, d, n, n * m - k)}\n"


def small_space():
    """c, d, n, m from 1 to 4 and k from 0 to 5."""
    return (
        f"{c} {d}\n{n} {m}\n{k}\n"
        for c, d, n, m in product(range(1, 5), repeat=4)
        for k in range(6)
    )
