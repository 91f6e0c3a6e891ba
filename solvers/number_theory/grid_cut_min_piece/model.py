"""Model of grid_cut_min_piece: the largest possible area of the smallest piece after exactly k
distinct full-length straight cuts along the grid lines of an n x m rectangle, or -1 when k cuts
do not fit.

Reference: h cuts across n and k - h across m (h <= n - 1, k - h <= m - 1) leave a smallest piece
of at best (n // (h + 1)) * (m // (k - h + 1)); try every split h, while there are at most 10^5.
Beyond that: on each run of h where the shorter side's quotient is constant, the other factor only
grows with h, so only the last h of each run is tried (about 2 sqrt(shorter side) runs).
"""
from suite.model_kit import Reader

LL_MAX = 2**63 - 1


def read(r):
    n = r.int("n", 1, LL_MAX)
    m = r.int("m", 1, LL_MAX)
    r.require(n * m <= LL_MAX, "n*m beyond 64 bits")
    k = r.int("k", 1, LL_MAX)
    r.end()
    return n, m, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            n = rng.choice([LL_MAX, 3037000499, 10**9, rng.randint(1, 3037000499), 1, 2])
            m = rng.choice([LL_MAX // n, rng.randint(1, LL_MAX // n), 1])
            k = rng.choice(
                [1, n + m - 2, n + m - 1, LL_MAX, max(n, m) - 1, min(n, m), rng.randint(1, n + m)]
            )
        else:
            n, m = rng.choice([1, 2, 3, rng.randint(1, 20)]), rng.choice(
                [1, 2, 3, rng.randint(1, 20)]
            )
            k = rng.choice(
                [
                    1,
                    n + m - 2,
                    n + m - 1,
                    max(n, m) - 1,
                    max(n, m),
                    min(n, m) - 1,
                    min(n, m),
                    rng.randint(1, n + m),
                ]
            )
        if k >= 1:
            return f"{n} {m} {k}\n"


def reference(text):
    n, m, k = read(Reader(text))
    s, l = min(n, m), max(n, m)  # h cuts go across the side s
    first, last = max(0, k - (l - 1)), min(k, s - 1)
    if first > last:
        return "-1\n"
    best = 0
    if last - first <= 10**5:
        for h in range(first, last + 1):
            best = max(best, (s // (h + 1)) * (l // (k - h + 1)))
        return f"{best}\n"
    h = first
    while h <= last:
        q = s // (h + 1)
        end = min(last, s // q - 1)  # last h with the same quotient s // (h + 1)
        best = max(best, q * (l // (k - end + 1)))
        h = end + 1
    return f"{best}\n"


def small_space():
    """n and m from 1 to 8, k from 1 to 16 (every k that fits, and beyond)."""
    return (f"{n} {m} {k}\n" for n in range(1, 9) for m in range(1, 9) for k in range(1, 17))
