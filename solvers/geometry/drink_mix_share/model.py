"""Model of drink_mix_share: the share of an ingredient when equal volumes of n drinks are
mixed, the mean of their percentages, with six decimals.

Reference: the exact mean of the decimal percentages, rounded to six decimals.
Comparison: `same = within_last_digit`: an exact mean may end in a 5 just past the sixth decimal
(a mean of 0.0000005), where binary64's value of it rounds either way.
n reaches 2^31-1 only with gigabytes of input.
"""
import math
from fractions import Fraction

from suite.model_kit import Reader, within_last_digit

INT_MAX = 2**31 - 1
same = within_last_digit
UNREACHED = {"n max": "2^31-1 percentages are gigabytes of input"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    vals = []
    for _ in range(n):
        v = r.real("percentage", 0, 100, exact=True)
        vals.append(v)
    r.end()
    return vals


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 200000 if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 10)])
    pick = lambda: rng.choice(
        [
            "0",
            "100",
            "50",
            str(rng.randint(0, 100)),
            f"{rng.randint(0, 10 ** 5) / 1000:g}",
            f"{rng.random() * 100:.17g}",
        ]
    )
    return f"{n}\n" + " ".join(pick() for _ in range(n)) + "\n"


def reference(text):
    vals = read(Reader(text))
    mean = Fraction(sum(vals), len(vals))
    k = math.floor(mean * 10**6 + Fraction(1, 2))
    return f"{k // 10 ** 6}.{k % 10 ** 6:06d}"


def small_space():
    """One drink of every whole percentage, and two of 0..30 percent."""
    yield from (f"1\n{p}\n" for p in range(101))
    yield from (f"2\n{p} {q}\n" for p in range(31) for q in range(31))
