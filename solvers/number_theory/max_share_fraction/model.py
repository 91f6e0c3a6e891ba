"""Model of max_share_fraction: the share of the die values 1..6 that are at least max(Y, W), as
an irreducible fraction "p/q".

Reference: count the values v in 1..6 with v >= max(Y, W) and reduce count/6 with Fraction.
"""
from fractions import Fraction

from suite.model_kit import Reader


def read(r):
    y = r.int("Y", 1, 6)
    w = r.int("W", 1, 6)
    r.end()
    return y, w


def validate(text):
    return Reader.check(text, read)


def reference(text):
    y, w = read(Reader(text))
    share = Fraction(sum(1 for v in range(1, 7) if v >= max(y, w)), 6)
    return f"{share.numerator}/{share.denominator}"


def generate(rng, size):
    sep = rng.choice([" ", "\n", "  "])
    return f"{rng.randint(1, 6)}{sep}{rng.randint(1, 6)}\n"
