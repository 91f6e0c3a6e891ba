"""Model of hopscotch_square: the number of the court square strictly containing a stone (x, y),
or -1 on a border, outside the court, or for values out of range.

Reference: builds the court's squares as rectangles (row 1 and 2: one centred square; then odd
rows two squares side by side, even rows one centred square; numbered bottom up, left to right)
counting the squares of the rows below the stone's, and tests the stone strictly inside each, in doubled coordinates so that
half sides stay integers. Integers of any length are valid input (out of range answers -1).
"""
import re
from itertools import product

from suite.model_kit import Reader

TOKEN = re.compile(r"[+-]?[0-9]+")


def read(r):
    vals = []
    for name in ("a", "x", "y"):
        r.skip_white()
        m = TOKEN.match(r.text, r.pos)
        r.require(m is not None, f"{name}: not an integer")
        if len(m.group().lstrip("+-").lstrip("0")) <= 18:
            vals.append(r.int(name))
        else:
            r.pos = m.end()
            vals.append(int(m.group()))
    r.end()
    return vals


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    a = rng.choice([1, 2, 3, 4, 100, rng.randint(1, 100), 0, 101, -5])
    b = max(a, 1)
    y = rng.choice(
        [
            0,
            b * rng.randint(0, 8),
            b * rng.randint(0, 8) + rng.randint(0, b),
            1000000,
            rng.randint(0, 1000000),
            -1,
            1000001,
        ]
    )
    x = rng.choice(
        [
            0,
            b,
            -b,
            b // 2,
            -(b // 2),
            (b + 1) // 2,
            rng.randint(-b, b),
            1000000,
            -1000000,
            rng.randint(-(10**6), 10**6),
            1000001,
            -1000001,
        ]
    )
    text = f"{a} {x} {y}\n"
    if rng.random() < 0.05:
        text = rng.choice([f"{'9' * 30} {x} {y}\n", f"{a} -{'1' * 25} {y}\n"])
    return text


def reference(text):
    a, x, y = read(Reader(text))
    if not (1 <= a <= 100 and -(10**6) <= x <= 10**6 and 0 <= y <= 10**6):
        return "-1"
    X, Y, A = 2 * x, 2 * y, 2 * a  # doubled: a centred square spans -a..a
    squares = []  # (number, x0, x1, y0, y1) in doubled coordinates, of the stone's row
    number, row = 0, 1
    while row * A <= Y:  # count the squares of the rows below the stone's
        number += 1 if row <= 2 or row % 2 == 0 else 2
        row += 1
    y0, y1 = (row - 1) * A, row * A
    if row <= 2 or row % 2 == 0:
        squares.append((number + 1, -a, a, y0, y1))
    else:
        squares.append((number + 1, -A, 0, y0, y1))
        squares.append((number + 2, 0, A, y0, y1))
    for num, x0, x1, y0, y1 in squares:
        if x0 < X < x1 and y0 < Y < y1:
            return str(num)
    return "-1"


def small_space():
    """Sides 0..4 (0 is outside the valid range), stones at x -5..5, y -1..12."""
    for a, x, y in product(range(5), range(-5, 6), range(-1, 13)):
        yield f"{a} {x} {y}\n"
