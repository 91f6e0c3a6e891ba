"""Model of circle_center_moves: a circle of radius r turned about a pin on its border moves its
centre by up to 2r; the fewest moves from (x, y) to (x', y').

Reference: the least whole k with 2r k >= the distance, decided exactly on squares:
(2r k)^2 >= (x' - x)^2 + (y' - y)^2, in exact integers.
"""
from math import isqrt
from itertools import product

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    rr = r.int("r", 1, INT_MAX)
    pts = [r.int(name, INT_MIN, INT_MAX) for name in ("x", "y", "x'", "y'")]
    r.end()
    return rr, pts


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    top = rng.choice([5, 1000, INT_MAX])
    c = (
        lambda: rng.choice([0, top, -top, rng.randint(-top, top), INT_MIN, INT_MAX])
        if top == INT_MAX
        else rng.randint(-top, top)
    )
    r = rng.choice([1, 2, INT_MAX, rng.randint(1, 10), rng.randint(1, top)])
    x, y = c(), c()
    if rng.random() < 0.3:  # a distance of a whole number of steps, or one past it
        k = rng.randint(0, 5)
        a, b, h = rng.choice([(3, 4, 5), (0, 1, 1), (5, 12, 13)])
        # the distance is h*m; choose m so that it is a multiple of 2r or just beside it
        m = 2 * r * k + rng.choice([0, 0, 1, -1]) if r < 1000 else rng.randint(0, 10)
        m = max(m, 0)
        x2, y2 = x + a * m, y + b * m
        if INT_MIN <= x2 <= INT_MAX and INT_MIN <= y2 <= INT_MAX:
            return f"{r} {x} {y} {x2} {y2}\n"
    return f"{r} {x} {y} {c()} {c()}\n"


def reference(text):
    r, (x, y, x2, y2) = read(Reader(text))
    d2 = (x2 - x) ** 2 + (y2 - y) ** 2
    k = isqrt(d2) // (2 * r)
    while (2 * r * k) ** 2 < d2:
        k += 1
    return str(k)


def small_space():
    """Radii 1..3, both centres on the grid -2..2."""
    for r, x, y, x2, y2 in product(range(1, 4), *[range(-2, 3)] * 4):
        yield f"{r} {x} {y} {x2} {y2}\n"
