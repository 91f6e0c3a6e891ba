"""Model of right_triangle_triples: how many triples 1 <= a <= b <= c <= n satisfy a^2 + b^2 = c^2.

Reference: for n up to 300, every pair a <= b, with an exact integer square root. Beyond, a
different exact method than the solver's: every triple is a multiple of exactly one primitive
triple (m^2 - k^2, 2mk, m^2 + k^2) with m > k >= 1 coprime and of opposite parity, so the count
is the sum over those primitive hypotenuses c0 <= n of n // c0.
"""
from math import gcd, isqrt

from suite.model_kit import Reader

N_MAX = 32767


def read(r):
    n = r.int("n", 1, N_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n = read(Reader(text))
    if n <= 300:
        count = 0
        for b in range(1, n + 1):
            for a in range(1, b + 1):
                s = a * a + b * b
                c = isqrt(s)
                count += c * c == s and c <= n
        return str(count)
    count = 0
    for m in range(2, isqrt(n) + 1):
        for k in range(1, m):
            if (m - k) % 2 == 1 and gcd(m, k) == 1 and m * m + k * k <= n:
                count += n // (m * m + k * k)
    return str(count)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([N_MAX, N_MAX - 1, rng.randint(10000, N_MAX)])}\n"
    return f"{rng.choice([1, 4, 5, 10, 13, 74, 100, 300, 301, rng.randint(1, 300), rng.randint(1, N_MAX)])}\n"


def small_space():
    """n from 1 to 200."""
    return (f"{n}\n" for n in range(1, 201))
