"""Model of quadratic_roots_order: the two distinct real roots of a x^2 + b x + c = 0, larger first,
each right-aligned in ten characters with six decimals.

Reference: the roots (-b +- sqrt(b^2 - 4ac)) / 2a of the exact decimal coefficients, in 50-digit
decimals, ordered, rounded to six decimals (a root of exactly 0 prints as 0.000000; a tiny
negative one as -0.000000, as %f prints it).
Comparison (`same = within_last_digit`): a root may lie a hair from a rounding boundary of the
sixth decimal (a root of 0.0000005 exactly), where binary64's value of it rounds either way.
Generated coefficients are small whole numbers or short decimals: there the binary64 formula
(sqrt(D) - b) / 2a loses at most a few places to cancellation; with |b| near 10^9 and a tiny a,
it loses all of them (noted, not modelled).
"""
import re
from decimal import Decimal as D, localcontext
from fractions import Fraction

from model_kit import Reader, within_last_digit, REAL

same = within_last_digit


def read(r):
    vals = []
    for name in ("a", "b", "c"):
        tok = r.word(name, max_len=10)
        r.require(REAL.fullmatch(tok) is not None, f"{name} is not a number")
        v = float(tok)
        r.require(v == v and abs(v) != float("inf"), f"{name} is not finite")
        vals.append((v, Fraction(tok)))
    (a, fa), (b, fb), (c, fc) = vals
    r.require(a != 0, "a is 0")
    disc = b * b - 4 * a * c
    r.require(disc > 0 and disc != float("inf"), "no two distinct real roots")
    r.end()
    return fa, fb, fc


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if rng.random() < 0.7:
            a = rng.choice([1, -1, 2, rng.randint(-20, 20)])
            r1, r2 = rng.randint(-50, 50), rng.randint(-50, 50)
            if rng.random() < 0.6 and a and r1 != r2:  # whole roots: a (x - r1)(x - r2)
                text = f"{a} {-a * (r1 + r2)} {a * r1 * r2}"
            else:
                text = f"{a} {rng.randint(-1000, 1000)} {rng.randint(-1000, 1000)}"
        else:
            text = " ".join(f"{rng.randint(-99999, 99999) / 1000:g}" for _ in range(3))
        text += rng.choice(["\n", "\t\n"])
        if validate(text) is None:
            return text


def reference(text):
    a, b, c = read(Reader(text))
    with localcontext() as ctx:
        ctx.prec = 50
        A, B, C = (D(v.numerator) / D(v.denominator) for v in (a, b, c))
        s = (B * B - 4 * A * C).sqrt()
        roots = sorted([(-B + s) / (2 * A), (-B - s) / (2 * A)], reverse=True)
        return "".join(f"{r.quantize(D('1e-6')) + 0 if r == 0 else r.quantize(D('1e-6')):>10f}\n" for r in roots)
