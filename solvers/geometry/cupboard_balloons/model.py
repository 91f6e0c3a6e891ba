"""Model of cupboard_balloons: how many balloons (spheres of radius r/2) fit into a cupboard whose
front is a 2r-by-h rectangle topped by a semicircle of radius r.

Reference: two balloons per full layer of height r (k = h / r, truncated, as the task counts
it), then by the height left, rest = h % r, rounded to binary32 as the task keeps it: one more
when rest < r/2, two when r/2 <= rest < r sqrt(3)/2, three otherwise; the comparisons are exact
(with the true sqrt(3)/2). A negative h is valid input: its layer count and rest are the
truncating division's, and its rest is below r/2.
"""
import math
from fractions import Fraction

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def f32_int(n):
    """The binary32 value nearest to the integer n (ties to even)."""
    if abs(n) < 2**24:
        return n
    sign, n = (-1 if n < 0 else 1), abs(n)
    shift = n.bit_length() - 24
    q, rem = divmod(n, 1 << shift)
    half = 1 << (shift - 1)
    if rem > half or (rem == half and q % 2):
        q += 1
    return sign * (q << shift)


def read(r):
    rr = r.int("r", 1, INT_MAX)
    h = r.int("h", INT_MIN, INT_MAX)
    r.end()
    return rr, h


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    r = rng.choice([1, 2, 10, INT_MAX, rng.randint(1, 100), rng.randint(1, INT_MAX)])
    h = rng.choice(
        [
            0,
            1,
            r,
            r - 1,
            r // 2,
            (r + 1) // 2,
            r * 866 // 1000,
            r * 866 // 1000 + 1,
            rng.randint(0, 1000),
            rng.randint(INT_MIN, INT_MAX),
            INT_MAX,
            INT_MIN,
            -1,
        ]
    )
    if rng.random() < 0.5 and r < 10**6:
        h = min(
            INT_MAX,
            r * rng.randint(0, 100)
            + rng.choice([0, r // 2, (r + 1) // 2, r * 866 // 1000, r * 866 // 1000 + 1, r - 1]),
        )
    return f"{r} {h}\n"


def reference(text):
    r, h = read(Reader(text))
    k = abs(h) // r * (1 if h >= 0 else -1)
    rest = f32_int(h - k * r)
    if 2 * rest < r:
        extra = 1
    elif 4 * rest * rest < 3 * r * r:
        extra = 2
    else:
        extra = 3
    return str(2 * k + extra)


def small_space():
    """Radii 1..30 with heights 0..40."""
    return [f"{r} {h}\n" for r in range(1, 31) for h in range(41)]
