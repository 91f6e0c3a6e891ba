"""Model of soup_proportions: the largest soup volume S * x with ingredient i used a_i * x, within
the pan V and the amounts b_i, computed in single precision as the task prescribes.

Reference: the common factor x is the smallest of V / S and of b_i / a_i over the ingredients
that are needed (a_i > 0; an ingredient in proportion 0 never limits); every quotient and the
final product S * x are rounded to binary32 (nearest, ties to even, from the exact value), as the
task's single-precision steps round them, and the volume is printed with six decimals.
Tolerance: single precision carries about seven digits, so the six decimals of a volume above 10
are past it; the task's five roundings to binary32 (V, S, the quotient, S again, the product)
part from the exact volume by at most 5 * 2^-24 of it, and a program that keeps more precision
is as right: 8 * 2^-24 of the volume is allowed besides one unit of the sixth decimal.
"""
import math
from fractions import Fraction
from itertools import product

from suite.model_kit import Reader

U32 = 2**32 - 1
UNREACHED = {"n max": "2^32-1 ingredients are tens of gigabytes of input"}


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
    v = n / scale
    if v >= Fraction(2) ** 128:
        raise OverflowError
    return sign * v


def read(r):
    n = r.int("n", 1, U32)
    V = r.int("V", 0, U32)
    a = [r.int("a[i]", 0, U32) for _ in range(n)]
    b = [r.int("b[i]", 0, U32) for _ in range(n)]
    r.require(any(a), "the proportions are all 0")
    r.end()
    return V, a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 100000
        big = lambda: rng.choice([0, 1, U32, rng.randint(0, U32)])
        a = [big() for _ in range(n)]
        a[0] = U32
        return (
            f"{n} {rng.choice([U32, big()])}\n"
            + " ".join(map(str, a))
            + "\n"
            + " ".join(str(big()) for _ in range(n))
            + "\n"
        )
    n = rng.choice([1, 2, 3, rng.randint(1, 8)])
    top = rng.choice([10, 1000, U32])
    v = lambda: rng.choice([0, 1, top, rng.randint(0, top)])
    a = [v() for _ in range(n)]
    if not any(a):
        a[rng.randrange(n)] = rng.randint(1, top)
    return (
        f"{n} {v()}\n" + " ".join(map(str, a)) + "\n" + " ".join(str(v()) for _ in range(n)) + "\n"
    )


def tolerance(text, token):
    return abs(Fraction(token)) * Fraction(8, 2**24)


def reference(text):
    V, a, b = read(Reader(text))
    S = sum(a)
    x = f32(f32(V) / f32(S))
    for ai, bi in zip(a, b):
        if ai > 0:
            x = min(x, f32(f32(bi) / f32(ai)))
    vol = f32(f32(S) * x)
    return f"{float(vol):.6f}"


def small_space():
    """One or two ingredients, V 0..3, proportions and amounts 0..2."""
    for n in (1, 2):
        for V, a, b in product(range(4), product(range(3), repeat=n), product(range(3), repeat=n)):
            if any(a):
                yield f"{n} {V}\n" + " ".join(map(str, a)) + "\n" + " ".join(map(str, b)) + "\n"
