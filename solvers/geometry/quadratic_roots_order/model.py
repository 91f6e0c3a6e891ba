"""Model of quadratic_roots_order: the two real roots of a*x^2 + b*x + c = 0, larger first, each
right-aligned in ten characters with six decimals.

Reference: the roots (-b +- sqrt(D)) / (2a) of the coefficients as read (doubles), exact to 60
decimal digits (the cancelling one rewritten as (D - b^2) / (2a(sqrt(D) + |b|)), also exact), then
rounded to the nearest double and printed. D is the exact b^2 - 4ac, except where binary64's
b*b - 4*a*c is more than four units in its last place away from it: near a double root the
discriminant cancels, the roots then hang on that rounding (a change of 10^-17 in a coefficient
moves them by far more than 10^-6), and the reference takes D as binary64 computes it (c = 0
still has the root 0 exactly). Which input is valid is decided by the binary64 discriminant and
roots, as the solver decides it.
The square root is irrational, so the last printed digit may legitimately differ, and a root
beyond about 10^9 cannot carry six exact decimals in a double: `tolerance` allows one printed
unit or four binary64 units in the last place of the root. (The root that the textbook formula
gets by cancellation is held to the exact root too: that formula can lose every printed digit,
x^2 + 1e12 x + 1e7 giving 0 instead of -0.00001, which is no root of the equation.)
"""
import math
import re
from decimal import Decimal, localcontext
from fractions import Fraction
from types import SimpleNamespace
from itertools import product

from suite.model_kit import Reader, compare

# What "%10lf" takes as a whole token: decimal (an exponent marker without digits is ignored),
# hexadecimal, or the special names (never finite, so never valid here).
DECIMAL = re.compile(r"([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))(?:[eE]([+-]?[0-9]+)?|[eE][+-])?")
HEX = re.compile(
    r"([+-]?0[xX](?:[0-9a-fA-F]+\.?[0-9a-fA-F]*|\.[0-9a-fA-F]+))(?:[pP]([+-]?[0-9]+)?|[pP][+-])?"
)
SPECIAL = re.compile(r"[+-]?(?:inf|infinity|nan)", re.IGNORECASE)


def number(r, name):
    token = r.word(name, max_len=10)
    m = DECIMAL.fullmatch(token)
    if m:
        return float(m.group(1) + ("e" + m.group(2) if m.group(2) else ""))
    m = HEX.fullmatch(token)
    if m:
        return float.fromhex(m.group(1) + "p" + (m.group(2) or "0"))
    r.require(SPECIAL.fullmatch(token) is None, f"{name} is not finite")
    r.fail(f"{name} = {token!r} is not a number")


def read(r):
    a, b, c = number(r, "a"), number(r, "b"), number(r, "c")
    r.require(a != 0, "a = 0")
    D = b * b - 4 * a * c
    r.require(
        math.isfinite(D) and D > 0, "no two distinct real roots (or an infinite discriminant)"
    )
    s = math.sqrt(D)
    r.require(
        math.isfinite((s - b) / (2 * a)) and math.isfinite(-(b + s) / (2 * a)), "a root is infinite"
    )
    r.end()
    return a, b, c, D


def validate(text):
    return Reader.check(text, read)


SMALL = [
    "1",
    "-1",
    "2",
    "-3",
    "0",
    "0.5",
    "-0.25",
    "10",
    "-7",
    "1e3",
    "1e6",
    "-1e9",
    "1e12",
    "1e-6",
    "0.001",
    "30",
    "200",
    "-6",
    "4",
    "3.5",
    "-1234.5678",
    "99999",
    "1.5e-3",
    "-2e8",
    "1e-8",
]


def ten_chars(rng):
    """A coefficient written with exactly ten characters."""
    while True:
        form = rng.randrange(4)
        if form == 0:
            t = f"{rng.choice('+-')}{rng.randint(10 ** 8, 10 ** 9 - 1)}"
        elif form == 1:
            t = f"{rng.uniform(-1, 1):.8f}"[:10].rjust(10, "0")
        elif form == 2:
            t = f"{rng.randint(1, 9)}.{rng.randint(0, 999):03d}e{rng.choice('+-')}{rng.randint(0, 300):03d}"
        else:
            t = f"{rng.uniform(-99999, 99999):.6f}"[:10]
        if len(t) == 10 and DECIMAL.fullmatch(t):
            return t


def generate(rng, size):
    sep = lambda: rng.choice([" ", " ", "\t", "\n", "  "])
    while True:
        if size == "max":
            tokens = [ten_chars(rng) for _ in range(3)]
        elif rng.random() < 0.4:
            tokens = [rng.choice(SMALL) for _ in range(3)]
        elif rng.random() < 0.2:
            # nearly a double root r with an inexact a: the discriminant cancels
            a, r = rng.choice([0.7, 0.1, 0.3, 1.1]), rng.randint(-(10**5), 10**5)
            tokens = [str(a), f"{-2 * a * r:.10g}", f"{a * r * r - rng.randint(0, 9):.10g}"]
        else:
            # integer roots p and q, scaled by a: b = -a(p+q), c = a*p*q
            a = rng.choice([1, -1, 2, -3, 10])
            p, q = rng.randint(-20, 20), rng.randint(-20, 20)
            tokens = [str(a), str(-a * (p + q)), str(a * p * q)]
        text = tokens[0] + sep() + tokens[1] + sep() + tokens[2] + rng.choice(["\n", "", " \n"])
        if validate(text) is None:
            return text


def reference(text):
    a, b, c, D = read(Reader(text))
    exact = Fraction(b) ** 2 - 4 * Fraction(a) * Fraction(c)
    if abs(Fraction(D) - exact) <= abs(exact) * Fraction(4, 2**52):
        D = exact
    with localcontext() as ctx:
        ctx.prec = 60
        dec = lambda q: Decimal(q.numerator) / Decimal(q.denominator)
        s, A, B = dec(Fraction(D)).sqrt(), Decimal(a), Decimal(b)
        sign = 1 if b >= 0 else -1
        far = -(B + sign * s) / (2 * A)  # -b and -sign(b)*s add up
        near = sign * dec(Fraction(D) - Fraction(b) ** 2) / (2 * A * (s + abs(B)))  # -b + sign(b)*s
        if c == 0:
            near = Decimal(0)  # 0 is a root exactly, whatever the discriminant's rounding
        roots = [float(x) if x else 0.0 for x in (far, near)]  # an exact 0 prints without a sign
    return "".join(f"{x:10.6f}\n" for x in sorted(roots, reverse=True))


def tolerance(text, token):
    return abs(Fraction(token)) * Fraction(4, 2**52)


def same(expected, actual, text):
    """The suite's own solver: each line a root as "%10lf" prints it, within tolerance."""
    want, got = expected.split("\n"), actual.split("\n")
    if len(want) != len(got):
        return False
    for g in got:
        try:
            if g and g != f"{float(g):10.6f}":
                return False
        except ValueError:
            return False
    return compare(expected, actual, SimpleNamespace(tolerance=tolerance), text) is None


def small_space():
    """Whole coefficients -3..3 with two distinct real roots."""
    for a, b, c in product(range(-3, 4), repeat=3):
        if a and b * b - 4 * a * c > 0:
            yield f"{a} {b} {c}\n"
