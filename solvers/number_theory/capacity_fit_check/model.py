"""Model of capacity_fit_check: whether n bins hold three counts of a first kind and three of a
second, when a bin holds at most 5 objects of the first kind or at most 10 of the second, never
both.

Reference: fill bins one at a time (first kind five to a bin, then second kind ten to a bin) and
count them, while the totals are small; for large totals the same count by ceiling division.
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    counts = [r.int(name, 0, INT_MAX) for name in ("a1", "a2", "a3", "b1", "b2", "b3")]
    n = r.int("n", 1, INT_MAX)
    r.end()
    return counts, n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        counts = [rng.choice([INT_MAX, 0, rng.randint(0, INT_MAX)]) for _ in range(6)]
        a, b = sum(counts[:3]), sum(counts[3:])
        need = -(-a // 5) - (-b // 10)
        n = rng.choice([INT_MAX, 1, min(INT_MAX, need), max(1, min(INT_MAX, need - 1))])
    else:
        counts = [rng.choice([0, 0, 1, 4, 5, 6, 9, 10, 11, rng.randint(0, 30)]) for _ in range(6)]
        a, b = sum(counts[:3]), sum(counts[3:])
        need = -(-a // 5) - (-b // 10)
        n = rng.choice([1, 2, need, need + 1, max(1, need - 1), rng.randint(1, 20)])
    return " ".join(map(str, counts)) + f"\n{n}\n"


def bins(total, per_bin):
    if total > 10**5:
        return -(-total // per_bin)
    used = 0
    while total > 0:
        total -= min(total, per_bin)
        used += 1
    return used


def reference(text):
    counts, n = read(Reader(text))
    need = bins(sum(counts[:3]), 5) + bins(sum(counts[3:]), 10)
    return "YES" if need <= n else "NO"


def small_space():
    """Counts from 0 to 2 (up to three bins needed) and n = 1 or 2."""
    return (
        " ".join(map(str, counts)) + f"\n{n}\n"
        for counts in product(range(3), repeat=6)
        for n in (1, 2)
    )
