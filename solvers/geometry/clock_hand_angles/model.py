"""Model of clock_hand_angles: the angles by which the hour and the minute hand of a 12-hour
clock turn forward from 12:00 to show a time of a 24-hour clock, both in [0, 360).

Reference: exact fractions, each of the task's single-precision steps rounded to the binary32
value nearest to its exact result (ties to even): the time as read, m / 60, + h, 360 * b, / 12,
- 360; 360 * m, / 60; 360 becomes 0. Printed with one decimal.
"""
import math
from fractions import Fraction

from suite.model_kit import Reader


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


def read(r):
    h = r.real("hh", exact=True)
    r.char("colon", ":", skip=False)
    m = r.real("mm", exact=True)
    r.require(isinstance(h, Fraction) and 0 <= f32(h) <= 23, "hh is outside 0..23")
    r.require(isinstance(m, Fraction) and 0 <= f32(m) <= 59, "mm is outside 0..59")
    r.end()
    return f32(h), f32(m)


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    h = rng.choice([0, 23, 12, 11, rng.randint(0, 23)])
    m = rng.choice([0, 59, 30, rng.randint(0, 59)])
    form = rng.random()
    if form < 0.6:
        return f"{h:02d}:{m:02d}\n"
    if form < 0.8:
        return f"{h}:{m}\n"
    return f"{h}:{m if m == 59 else m + rng.randint(0, 99) / 100}\n"


def reference(text):
    h, m = read(Reader(text))
    b = f32(f32(m / 60) + h)
    c = f32(f32(360 * b) / 12)
    if c >= 360:
        c = f32(c - 360)
    e = f32(f32(360 * m) / 60)
    if e == 360:
        e = Fraction(0)
    return f"{float(c):.1f} {float(e):.1f}"


def small_space():
    """Every minute of the day."""
    return [f"{h:02d}:{m:02d}\n" for h in range(24) for m in range(60)]
