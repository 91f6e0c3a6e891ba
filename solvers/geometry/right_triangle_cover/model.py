"""Model of right_triangle_cover: the other vertices A and C (x1 < x2) of the smallest right
isosceles triangle with its right angle at the origin containing the rectangle with corners at
the origin and (x, y).

Reference: the legs lie on the axes, s = |x| + |y| long, towards the rectangle's sides: the leg
ends (s * sign x, 0) and (0, s * sign y), printed in increasing x. Exact integers.
"""
from suite.model_kit import Reader

LO, HI = -(2**63), 2**63 - 1


def read(r):
    x = r.int("x", LO, HI)
    y = r.int("y", LO, HI)
    r.require(x != 0 and y != 0, "x or y is 0")
    r.end()
    return x, y


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    top = rng.choice([3, 10**9, HI])
    c = lambda: rng.choice([LO, HI, 1, -1, rng.randint(-top, top) or 1])
    return f"{c()} {c()}\n"


def reference(text):
    x, y = read(Reader(text))
    s = abs(x) + abs(y)
    ends = sorted([(s if x > 0 else -s, 0), (0, s if y > 0 else -s)])
    (x1, y1), (x2, y2) = ends
    return f"{x1} {y1} {x2} {y2}\n"


def small_space():
    """Corners x, y in -10..10, neither 0."""
    return [f"{x} {y}\n" for x in range(-10, 11) for y in range(-10, 11) if x and y]
