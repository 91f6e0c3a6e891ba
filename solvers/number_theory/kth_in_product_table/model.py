"""Model of kth_in_product_table: the k-th smallest of the n*m values i*j (1 <= i <= n,
1 <= j <= m), all cells listed in non-decreasing order.

Reference: list every cell and sort, while n*m <= 10^5. Larger tables (the "max" instances, whose
shorter side is kept to a few thousand) cannot be listed; there the answer is the smallest x with
at least k cells <= x, each count an exact sum over the shorter side of min(x // i, longer side),
found by bisection in unbounded integers.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, INT_MAX)
    m = r.int("m", 1, INT_MAX)
    k = r.int("k", 1, n * m)
    r.end()
    return n, m, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        short = rng.choice([1, 2, 3, rng.randint(1, 2000)])
        n, m = (short, INT_MAX) if rng.random() < 0.5 else (INT_MAX, short)
    else:
        n = rng.choice([1, 2, 3, rng.randint(1, 30)])
        m = rng.choice([1, 2, 3, n, rng.randint(1, 30)])
    k = rng.choice([1, n * m, n * m - 1 or 1, rng.randint(1, n * m), rng.randint(1, n * m)])
    return f"{n} {m} {k}\n"


def reference(text):
    n, m, k = read(Reader(text))
    if n * m <= 10**5:
        return str(sorted(i * j for i in range(1, n + 1) for j in range(1, m + 1))[k - 1])
    short, long_ = min(n, m), max(n, m)
    lo, hi = 1, n * m
    while lo < hi:
        x = (lo + hi) // 2
        if sum(min(x // i, long_) for i in range(1, short + 1)) >= k:
            hi = x
        else:
            lo = x + 1
    return str(lo)


def small_space():
    """Tables of 1 to 6 rows and columns, every k."""
    return (f"{n} {m} {k}\n" for n in range(1, 7) for m in range(1, 7) for k in range(1, n * m + 1))
