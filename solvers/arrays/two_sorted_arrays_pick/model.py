"""Model of two_sorted_arrays_pick: can k values of the sorted array A be chosen all strictly
below m chosen values of the sorted array B?

Reference: on small instances every choice of k positions of A and m positions of B is tried;
large ones compare the k smallest of A with the m largest of B, each chosen by sorting.
"""
import itertools
from itertools import combinations

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1

UNREACHED = {
    "nA max": "2^31-1 values of A in the input (gigabytes)",
    "nB max": "2^31-1 values of B in the input (gigabytes)",
}


def read(r):
    na = r.int("nA", 1, INT_MAX)
    nb = r.int("nB", 1, INT_MAX)
    k = r.int("k", 1, na)
    m = r.int("m", 1, nb)
    a = [r.int("A[i]", INT_MIN, INT_MAX) for _ in range(na)]
    r.require(all(a[i] <= a[i + 1] for i in range(na - 1)), "A is not in non-decreasing order")
    b = [r.int("B[i]", INT_MIN, INT_MAX) for _ in range(nb)]
    r.require(all(b[i] <= b[i + 1] for i in range(nb - 1)), "B is not in non-decreasing order")
    r.end()
    return na, nb, k, m, a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        na, nb = rng.choice([(20000, 20000), (1, 30000)])
        pool = [INT_MIN, INT_MAX, rng.randint(INT_MIN, INT_MAX), 0]
    else:
        na, nb = rng.randint(1, 6), rng.randint(1, 6)
        pool = rng.choice([[1, 2, 3], [1, 2], [5], [INT_MIN, INT_MAX], [INT_MIN, INT_MAX, 0, 1]])
    a = sorted(rng.choice(pool) for _ in range(na))
    b = sorted(rng.choice(pool) for _ in range(nb))
    k = rng.choice([1, na, rng.randint(1, na)])
    m = rng.choice([1, nb, rng.randint(1, nb)])
    return f"{na} {nb} {k} {m}\n{' '.join(map(str, a))}\n{' '.join(map(str, b))}\n"


def reference(text):
    na, nb, k, m, a, b = read(Reader(text))
    if na <= 8 and nb <= 8:
        ok = any(max(ca) < min(cb) for ca in combinations(a, k) for cb in combinations(b, m))
    else:
        ok = max(sorted(a)[:k]) < min(sorted(b)[-m:])
    return "YES\n" if ok else "NO\n"


def small_space():
    """Every pair of sorted arrays of 1 or 2 values in 1..3, with every k and m."""
    rows = [
        a for size in (1, 2) for a in itertools.combinations_with_replacement(range(1, 4), size)
    ]
    for a, b in itertools.product(rows, repeat=2):
        for k in range(1, len(a) + 1):
            for m in range(1, len(b) + 1):
                yield f"{len(a)} {len(b)} {k} {m}\n{' '.join(map(str, a))}\n{' '.join(map(str, b))}\n"
