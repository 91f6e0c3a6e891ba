"""Model of square_track_positions: where a runner going counter-clockwise round the square
(0,0)-(a,0)-(a,a)-(0,a) from (0, 0) is at each of n hand-overs, one every d metres.

Reference: exact fractions: hand-over i is i d along the border; walk it modulo the perimeter
4a; a corner reached exactly belongs to the side that ends there (the origin starts the bottom
side). Coordinates are exact with four decimals, printed with six.
A length is valid when 10000 times its binary64 value lies within 1e-6 of a whole number, as the
solver tests it (a whole number of 1/10000 metre, however it is written).
"""
from fractions import Fraction

from suite.model_kit import Reader

WHITE = " \t\n\v\f\r"


def length(r, name, lo, hi):
    r.skip_white()
    start = r.pos
    v = r.real(name, lo, hi)
    r.require(r.pos >= len(r.text) or r.text[r.pos] in WHITE, f"{name}: not a number")
    units = 10000 * v
    r.require(abs(units - round(units)) < 1e-6, f"{name} has more than four decimals")
    return Fraction(round(units), 10000)


def read(r):
    a = length(r, "a", 0.0001, 100000)
    d = length(r, "d", 0, 100000)
    n = r.int("n", 1, 10**5)
    r.end()
    return a, d, n


def validate(text):
    return Reader.check(text, read)


def show(v):
    units = int(v * 10000)  # v is a whole number of 1/10000 metre
    return f"{units // 10000}.{units % 10000:04d}"


def generate(rng, size):
    def val(lo, hi):
        units = rng.choice(
            [
                lo,
                hi,
                rng.randint(lo, hi),
                rng.randint(lo, min(hi, 100000)),
                10000 * rng.randint(1, 10),
            ]
        )
        text = show(Fraction(units, 10000))
        return rng.choice(
            [text, text + "00", text.rstrip("0").rstrip(".") if "." in text else text]
        )

    if size == "max":
        return f"{val(1, 10 ** 9)} {val(0, 10 ** 9)} 100000\n"
    if rng.random() < 0.3:  # d a simple fraction of the side: corners are hit exactly
        a = rng.randint(1, 20) * 4
        return f"{a} {rng.choice([a, a // 2, a // 4, 2 * a, 3 * a // 4])} {rng.randint(1, 12)}\n"
    return f"{val(1, 10 ** 9)} {val(0, 10 ** 9)} {rng.choice([1, 2, 10, rng.randint(1, 30)])}\n"


def reference(text):
    a, d, n = read(Reader(text))
    out = []
    for i in range(1, n + 1):
        p = (i * d) % (4 * a)
        if p <= a:
            x, y = p, 0
        elif p <= 2 * a:
            x, y = a, p - a
        elif p <= 3 * a:
            x, y = 3 * a - p, a
        else:
            x, y = 0, 4 * a - p
        out.append(f"{show(Fraction(x))}00 {show(Fraction(y))}00\n")
    return "".join(out)


def small_space():
    """Sides 1..4, whole steps 0..9, 1..3 hand-overs."""
    return [f"{a} {d} {n}\n" for a in range(1, 5) for d in range(10) for n in range(1, 4)]
