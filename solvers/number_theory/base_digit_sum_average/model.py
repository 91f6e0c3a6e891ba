"""Model of base_digit_sum_average: the average over the bases b = 2 .. A-1 of the digit sum of A
written in base b, as an irreducible fraction "p/q".

Reference: write A in every base by repeated division, add the digit sums, reduce with Fraction.
Valid A are those whose digit-sum total fits in 32 bits: every A from 3 to 109966, and 109968;
read() computes the total to decide.
"""
from fractions import Fraction

from suite.model_kit import Reader

A_MAX = 109968
INT_MAX = 2**31 - 1


def digit_sum(a, b):
    s = 0
    while a:
        s += a % b
        a //= b
    return s


def total(a):
    return sum(digit_sum(a, b) for b in range(2, a))


def read(r):
    a = r.int("A", 3, A_MAX)
    r.require(total(a) <= INT_MAX, "the digit-sum total passes 2^31 - 1")
    r.end()
    return a


def validate(text):
    return Reader.check(text, read)


def reference(text):
    a = read(Reader(text))
    avg = Fraction(total(a), a - 2)
    return f"{avg.numerator}/{avg.denominator}"


def generate(rng, size):
    if size == "max":
        a = rng.choice([A_MAX, 109966, rng.randint(100000, 109966)])
    else:
        a = rng.choice(
            [
                3,
                4,
                5,
                8,
                9,
                10,
                16,
                27,
                64,
                81,
                100,
                101,
                128,
                rng.randint(3, 40),
                rng.randint(3, 2000),
            ]
        )
    return f"{a}\n"


def small_space():
    """A from 3 to 2002."""
    return (f"{a}\n" for a in range(3, 2003))
