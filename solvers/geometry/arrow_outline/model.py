"""Model of arrow_outline: the seven corners of an arrow (an isosceles triangle of base a and height
b pointing along (vx, vy) from its base middle (px, py), with a c-by-d rectangle behind the base),
counter-clockwise from the tip, nine decimals each.

Reference: each corner of the arrow's own frame (tip (b, 0), base ends (0, +-a/2), rectangle
corners (0, +-c/2) and (-d, +-c/2)) is turned by the unit vector of (vx, vy) and shifted by
(px, py), in 60-digit decimals, then rounded to nine decimals.
Tolerance: one unit of the ninth decimal, where rounding the exact value and the binary64 value
may part; coordinates beyond about 10^6 carry fewer than nine correct decimals in binary64, so
there a difference of a few binary64 places of the largest coordinate (2^-49 times the shift
plus the arrow's size: the scale of the rounding errors of the turned and shifted corners) is
allowed as well.
"""
import re
from decimal import Decimal as D, localcontext
from fractions import Fraction
from types import SimpleNamespace

from suite.model_kit import Reader, compare

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    px, py = r.int("px", INT_MIN, INT_MAX), r.int("py", INT_MIN, INT_MAX)
    vx, vy = r.int("vx", INT_MIN, INT_MAX), r.int("vy", INT_MIN, INT_MAX)
    a, b = r.int("a", 2, INT_MAX), r.int("b", 1, INT_MAX)
    c, d = r.int("c", 1, INT_MAX - 1), r.int("d", 1, INT_MAX)
    r.require(a > c, "a is not above c")
    r.end()
    return px, py, vx, vy, a, b, c, d


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        big = lambda: rng.choice([INT_MIN, INT_MAX, rng.randint(INT_MIN, INT_MAX)])
        c = rng.choice([1, INT_MAX - 1, rng.randint(1, INT_MAX - 1)])
        return (
            f"{big()} {big()} {big()} {big()} {rng.choice([INT_MAX, c + 1])} "
            f"{rng.choice([1, INT_MAX])} {c} {rng.choice([1, INT_MAX])}\n"
        )
    v = lambda s: rng.choice([0, 1, -1, s, -s, rng.randint(-s, s)])
    s = rng.choice([3, 10, 1000])
    c = rng.choice([1, rng.randint(1, s)])
    return (
        f"{v(s)} {v(s)} {v(s)} {v(s)} {c + rng.choice([1, 2, rng.randint(1, s)])} "
        f"{rng.choice([1, rng.randint(1, s)])} {c} {rng.choice([1, rng.randint(1, s)])}\n"
    )


def reference(text):
    px, py, vx, vy, a, b, c, d = read(Reader(text))
    corners = [
        (b, 0),
        (0, Fraction(a, 2)),
        (0, Fraction(c, 2)),
        (-d, Fraction(c, 2)),
        (-d, -Fraction(c, 2)),
        (0, -Fraction(c, 2)),
        (0, -Fraction(a, 2)),
    ]
    out = []
    with localcontext() as ctx:
        ctx.prec = 60
        g = D(vx * vx + vy * vy).sqrt() if (vx, vy) != (0, 0) else None
        cs, sn = (D(vx) / g, D(vy) / g) if g else (D(1), D(0))
        for x, y in corners:
            x, y = D(x.numerator) / x.denominator if isinstance(x, Fraction) else D(x), D(
                y.numerator
            ) / y.denominator if isinstance(y, Fraction) else D(y)
            X, Y = cs * x - sn * y + px, sn * x + cs * y + py
            out.append(f"{X.quantize(D('1e-9')) + 0:f} {Y.quantize(D('1e-9')) + 0:f}\n")
    return "".join(out)


def tolerance(text, token):
    px, py, vx, vy, a, b, c, d = read(Reader(text))
    return Fraction(max(abs(px), abs(py)) + max(a, b, c, d), 2**49)


def same(expected, actual, text):
    """The suite's own solver: the reference's layout, each coordinate within tolerance."""
    shape = lambda s: re.sub(r"-?\d+", "0", s)
    return (
        shape(expected) == shape(actual)
        and compare(expected, actual, SimpleNamespace(tolerance=tolerance), text) is None
    )
