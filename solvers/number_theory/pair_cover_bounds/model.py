"""Model of pair_cover_bounds: the smallest and the largest total when each of n counts 1, each of
m joins one of the n, and in every group one of the m is free while the others count 1.

Reference: for n and m up to 8, try every way of splitting the m among the n (group sizes
g_1 .. g_n adding up to m) and take the least and the most of n + sum(max(0, g_i - 1)); with
n = 0 and m > 0 there is no way ("Impossible"). Beyond, the same total is n + m minus the
number of non-empty groups, which ranges from 1 (all in one group) to min(n, m) when m > 0.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1
SMALL = 8


def read(r):
    n = r.int("n", 0, INT_MAX)
    m = r.int("m", 0, INT_MAX)
    r.require(n + m <= INT_MAX, "n + m passes 2^31 - 1")
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def splits(m, n):
    """Every list of n group sizes >= 0 that add up to m."""
    if n <= 1:
        if n == 1 or m == 0:
            yield (m,) * n
        return
    for first in range(m + 1):
        for rest in splits(m - first, n - 1):
            yield (first,) + rest


def reference(text):
    n, m = read(Reader(text))
    if n == 0 and m > 0:
        return "Impossible"
    if n <= SMALL and m <= SMALL:
        totals = [n + sum(max(0, g - 1) for g in sizes) for sizes in splits(m, n)]
        return f"{min(totals)} {max(totals)}"
    if m == 0:
        return f"{n} {n}"
    return f"{n + m - min(n, m)} {n + m - 1}"


def generate(rng, size):
    if size == "max":
        n = rng.choice([INT_MAX, 0, 1, rng.randint(0, INT_MAX)])
        m = rng.choice([INT_MAX - n, 0, min(1, INT_MAX - n), rng.randint(0, INT_MAX - n)])
        return f"{n} {m}\n"
    n = rng.choice([0, 1, 2, 3, rng.randint(0, SMALL), rng.randint(0, 10**6)])
    m = rng.choice(
        [0, 1, 2, n, n + 1, max(0, n - 1), rng.randint(0, SMALL), rng.randint(0, 10**6)]
    )
    return f"{n} {m}\n"


def small_space():
    """n and m from 0 to 44."""
    return (f"{n} {m}\n" for n in range(45) for m in range(45))
