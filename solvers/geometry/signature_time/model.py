"""Model of signature_time: the seconds to sign k papers when a signature is the polyline through
n points, drawn at 50 mm per second.

Reference: each segment's exact length sqrt(dx^2 + dy^2) from exact integer squares, rounded to
the nearest binary32 value; the task's single-precision steps (the running length, * k, / 50)
each rounded to the nearest binary32 value from their exact result; printed with nine decimals.
Tolerance: single precision carries about seven digits, so most of the nine decimals are past it;
each of the n - 1 additions of the running length, the rounding of each segment, of k, of the
product and of the quotient parts from the exact time by at most 2^-24 of it, and a program that
keeps more precision is as right: (n + 4) * 2^-24 of the time is allowed besides one unit of the
ninth decimal.
n and k reach 2^31-1 only with gigabytes of input or in the product (k is reached: see cases).
"""
import math
from fractions import Fraction
from itertools import product

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
UNREACHED = {"n max": "2^31-1 points are gigabytes of input"}


def f32(q):
    """The binary32 value nearest to the exact number q (ties to even), as a Fraction."""
    q = Fraction(q)
    if q == 0:
        return q
    sign, q = (-1 if q < 0 else 1), abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    while Fraction(2) ** e > q:
        e -= 1
    while Fraction(2) ** (e + 1) <= q:
        e += 1
    e = max(e, -126)
    scale = Fraction(2) ** (23 - e)
    m = q * scale
    n = math.floor(m)
    if m - n > Fraction(1, 2) or (m - n == Fraction(1, 2) and n % 2):
        n += 1
    return sign * n / scale


def sqrt_f32(n):
    """The binary32 value nearest to sqrt(n) for an integer n >= 0."""
    root = math.isqrt(n)
    if root * root == n:
        return f32(root)
    bits = 120  # far below any binary32 rounding boundary, which an irrational root never meets
    return f32(Fraction(math.isqrt(n << (2 * bits)), 1 << bits) + Fraction(1, 1 << (bits + 1)))


def read(r):
    n = r.int("n", 0, INT_MAX)
    k = r.int("k", 0, INT_MAX)
    pts = [(r.int("x", INT_MIN, INT_MAX), r.int("y", INT_MIN, INT_MAX)) for _ in range(n)]
    r.end()
    return k, pts


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 100000
        k = INT_MAX
        c = lambda: rng.choice([INT_MIN, INT_MAX, rng.randint(INT_MIN, INT_MAX)])
    else:
        n = rng.choice([0, 1, 2, 3, rng.randint(0, 10)])
        k = rng.choice([0, 1, 10, INT_MAX, rng.randint(0, 1000)])
        top = rng.choice([10, 1000, INT_MAX])
        c = lambda: rng.choice([0, top, -top, rng.randint(-top, top), INT_MIN])
    pts = [(c(), c()) for _ in range(n)]
    if n > 2 and rng.random() < 0.3:
        pts[2] = pts[1]
    return f"{n} {k}\n" + "".join(f"{x} {y}\n" for x, y in pts)


def tolerance(text, token):
    k, pts = read(Reader(text))
    return abs(Fraction(token)) * Fraction(len(pts) + 4, 2**24)


def reference(text):
    k, pts = read(Reader(text))
    length = Fraction(0)
    for (a, b), (c, e) in zip(pts, pts[1:]):
        length = f32(length + sqrt_f32((c - a) ** 2 + (e - b) ** 2))
    t = f32(f32(length * f32(k)) / 50)
    return f"{float(t):.9f}\n"


def small_space():
    """Up to two points of the grid -1..1, signed 0..2 times."""
    grid = list(product(range(-1, 2), repeat=2))
    for n, k in product(range(3), range(3)):
        for pts in product(grid, repeat=n):
            yield f"{n} {k}\n" + "".join(f"{x} {y}\n" for x, y in pts)
