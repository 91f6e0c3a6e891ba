"""Model of alternating_ring_area: n concentric circles with distinct radii colour the plane in
rings, blue outside the largest, then red, blue, ... inwards; the total red area.

Reference: the red rings one by one, in exact fractions of the decimal radii: sorted decreasing,
ring i (i even) lies between radius i and radius i + 1 (the innermost red region, when n is odd,
is the disc of the smallest radius); its area is pi (r_i^2 - r_(i+1)^2), pi taken to 50 digits.
Tolerance: fifteen decimals are past binary64 for any area above about 0.1, and a program in
binary64 adds up n discs (the red and the blue apart, then subtracts, or ring by ring), so its
error grows with the count and the sum of all discs: n * 2^-50 * pi * (sum of r^2) is allowed
besides one unit of the last decimal (a wrong order or ring is off by pi times the difference of
two squared radii, far more).
"""
import re
from decimal import Decimal as D, localcontext
from fractions import Fraction
from types import SimpleNamespace
from itertools import permutations

from suite.model_kit import Reader, compare

PI = D("3.14159265358979323846264338327950288419716939937510")


def read(r):
    n = r.int("n", 0, 2000)
    radii = []
    for _ in range(n):
        v = r.real("radius", exact=True)
        r.require(
            isinstance(v, Fraction) and 0 < float(v) < float("inf"),
            "a radius is not finite and positive",
        )
        radii.append(v)
    r.require(len({float(v) for v in radii}) == n, "two radii are equal")
    r.end()
    return radii


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 2000
        radii = rng.sample(range(1, 10**9), n)
        return f"{n}\n" + " ".join(f"{v / 1000:.3f}" for v in radii) + "\n"
    n = rng.choice([0, 1, 2, 3, rng.randint(0, 12)])
    top = rng.choice([5, 100, 10**6])
    radii = rng.sample(range(1, top * 10 + n + 1), n)
    return (
        f"{n}\n" + " ".join(f"{v // 10}.{v % 10}" if v % 10 else str(v // 10) for v in radii) + "\n"
    )


def reference(text):
    radii = sorted(read(Reader(text)), reverse=True) + [Fraction(0)]
    red = sum(radii[i] ** 2 - radii[i + 1] ** 2 for i in range(0, len(radii) - 1, 2))
    with localcontext() as ctx:
        ctx.prec = 60
        area = PI * D(red.numerator) / D(red.denominator)
        return f"{area.quantize(D(10) ** -15):f}\n"


def tolerance(text, token):
    radii = read(Reader(text))
    return len(radii) * Fraction(1, 2**50) * 4 * sum(r * r for r in radii)


def same(expected, actual, text):
    """The suite's own solver: the reference's layout, the area within tolerance."""
    shape = lambda s: re.sub(r"-?\d+", "0", s)
    return (
        shape(expected) == shape(actual)
        and compare(expected, actual, SimpleNamespace(tolerance=tolerance), text) is None
    )


def small_space():
    """Up to three rings with radii 1..5, in every order."""
    for n in range(4):
        for radii in permutations(range(1, 6), n):
            yield f"{n}\n" + " ".join(map(str, radii)) + "\n"
