"""Model of min_geometric_start: the smallest v with S(v) = v + v/k + v/k^2 + ... >= n (integer
divisions, terms while positive).

Reference: a different route than the solver's binary search: S(v) <= v*k/(k-1), so every
v < n(k-1)/k falls short; scan v upward from floor(n(k-1)/k) until S(v) >= n. Each term loses
less than 1 to rounding and there are at most 64 of them, so the scan takes at most a few
hundred steps.
"""
from suite.model_kit import Reader

LL_MAX = 2**63 - 1
INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, LL_MAX)
    k = r.int("k", 2, INT_MAX)
    r.end()
    return n, k


def validate(text):
    return Reader.check(text, read)


def S(v, k):
    total, term = 0, v
    while term > 0:
        total += term
        term //= k
    return total


def reference(text):
    n, k = read(Reader(text))
    v = n * (k - 1) // k
    while S(v, k) < n:
        v += 1
    return str(v)


def generate(rng, size):
    if size == "max":
        n = rng.choice([LL_MAX, LL_MAX - 1, rng.randint(1, LL_MAX)])
        k = rng.choice([2, 3, INT_MAX, rng.randint(2, INT_MAX)])
        return f"{n} {k}\n"
    k = rng.choice([2, 2, 3, 5, 9, 10, rng.randint(2, 40), INT_MAX])
    n = rng.choice(
        [
            1,
            2,
            3,
            k - 1,
            k,
            k + 1,
            7,
            59,
            10**9,
            rng.randint(1, 500),
            rng.randint(1, 10**6),
            rng.randint(1, LL_MAX),
            k * k,
            k * k + k + 1,
        ]
    )
    return f"{max(1, n)} {k}\n"


def small_space():
    """n from 1 to 100 and k from 2 to 21."""
    return (f"{n} {k}\n" for n in range(1, 101) for k in range(2, 22))
