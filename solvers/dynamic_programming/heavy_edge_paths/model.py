"""Model of heavy_edge_paths: how many ordered sequences of numbers 1..k with sum n contain some
number >= d, modulo 1000000007?

Reference: for n <= 14, list every ordered sequence of positive numbers with sum n (one per subset
of the n - 1 cut points) and count those with all parts <= k and some part >= d. Larger sums have
too many to list, so there the count is (sequences with parts in 1..k) - (sequences with parts in
1..d-1), each by inclusion-exclusion over the parts that exceed the bound: j parts in 1..c with
sum n number sum_i (-1)^i C(j, i) C(n - i*c - 1, j - 1). Counted exactly, then reduced.
"""
from math import comb

from suite.model_kit import Reader

M = 1000000007


def read(r):
    n = r.int("n", 1, 100)
    k = r.int("k", 1, 100)
    d = r.int("d", 1, k)
    r.end()
    return n, k, d


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n, k = 100, rng.choice([100, 99, 50])
        d = rng.choice([1, k, rng.randint(1, k)])
    else:
        n = rng.choice([1, 2, 3, 4, rng.randint(1, 14), rng.randint(1, 14), rng.randint(1, 100)])
        k = rng.choice([1, 2, 3, n, 100, rng.randint(1, 100)])
        d = rng.choice([1, k, 2, rng.randint(1, k)])
    return f"{n} {k} {min(d, k)}\n"


def bounded(n, c):
    """Sequences of numbers 1..c with sum n (n >= 1)."""
    if c == 0:
        return 0
    total = 0
    for j in range(1, n + 1):
        for i in range(0, j + 1):
            rest = n - i * c
            if rest < j:
                break
            total += (-1) ** i * comb(j, i) * comb(rest - 1, j - 1)
    return total


def reference(text):
    n, k, d = read(Reader(text))
    if n <= 14:
        count = 0
        for cuts in range(1 << (n - 1)):
            parts, run = [], 1
            for i in range(n - 1):
                if cuts >> i & 1:
                    parts.append(run)
                    run = 1
                else:
                    run += 1
            parts.append(run)
            if max(parts) <= k and max(parts) >= d:
                count += 1
        return f"{count % M}\n"
    return f"{(bounded(n, k) - bounded(n, d - 1)) % M}\n"


def small_space():
    """n and k 1..12, every d 1..k."""
    return [f"{n} {k} {d}\n" for n in range(1, 13) for k in range(1, 13) for d in range(1, k + 1)]
