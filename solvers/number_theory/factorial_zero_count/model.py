"""Model of factorial_zero_count: every positive n whose factorial ends in exactly m zeros.

Reference: for m up to 100, build n! one factor at a time and count the zeros at the end of its
decimal digits. For larger m, a different exact method than the solver's: the zeros of n! count
the factors 5 in 1..n (Legendre), a non-decreasing function of n; a binary search finds the
smallest n with at least m zeros, and the n with exactly m follow it.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1
SMALL = 100


def read(r):
    m = r.int("m", 1, INT_MAX)
    r.end()
    return m


def validate(text):
    return Reader.check(text, read)


def zeros(n):
    total, p = 0, 5
    while p <= n:
        total += n // p
        p *= 5
    return total


def reference(text):
    m = read(Reader(text))
    found = []
    if m <= SMALL:
        f, n = 1, 0
        while True:
            n += 1
            f *= n
            z = len(str(f)) - len(str(f).rstrip("0"))
            if z > m:
                break
            if z == m:
                found.append(n)
    else:
        lo, hi = 1, 5 * m + 5
        while lo < hi:
            mid = (lo + hi) // 2
            if zeros(mid) >= m:
                hi = mid
            else:
                lo = mid + 1
        while zeros(lo) == m:
            found.append(lo)
            lo += 1
    return f"{len(found)}\n" + "".join(f"{n} " for n in found)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([INT_MAX, INT_MAX - 3, rng.randint(INT_MAX - 100, INT_MAX)])}\n"
    return f"{rng.choice([1, 4, 5, 6, 30, 31, rng.randint(1, SMALL), rng.randint(1, INT_MAX)])}\n"


def small_space():
    """m from 1 to 2000."""
    return (f"{m}\n" for m in range(1, 2001))
