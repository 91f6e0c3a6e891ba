"""Model of hexagon_triangle_count: the unit equilateral triangles in a hexagon with all angles
120 degrees and whole sides a1..a6 (clockwise, a1 on top).

Reference: the hexagon's corners walked in the triangular lattice's coordinates (unit vectors
e1 along the top side and e2 at 60 degrees), the sides running along e1, e1 - e2, -e2, -e1,
e2 - e1 and e2; the shoelace sum of the corners is the area in lattice parallelograms times two,
which is the number of unit triangles. Exact integers.
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    a = [r.int(f"a{i}", 0, INT_MAX) for i in range(1, 7)]
    r.require(a[0] + a[1] == a[3] + a[4] and a[1] + a[2] == a[4] + a[5], "not a hexagon")
    r.end()
    return a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    top = INT_MAX if size == "max" else rng.choice([1, 3, 10, INT_MAX])
    c = lambda: rng.choice([0, 1, top, rng.randint(0, top)])
    while True:
        a1, a2, a3 = c(), c(), c()
        a5 = rng.choice([0, min(a1 + a2, a2 + a3), rng.randint(0, min(a1 + a2, a2 + a3))])
        a4, a6 = a1 + a2 - a5, a2 + a3 - a5
        if a4 <= INT_MAX and a5 <= INT_MAX and a6 <= INT_MAX:
            return " ".join(map(str, (a1, a2, a3, a4, a5, a6))) + "\n"


def reference(text):
    a = read(Reader(text))
    steps = [(1, 0), (1, -1), (0, -1), (-1, 0), (-1, 1), (0, 1)]
    pts = [(0, 0)]
    for length, (u, v) in zip(a, steps):
        x, y = pts[-1]
        pts.append((x + length * u, y + length * v))
    cross = sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(pts, pts[1:]))
    return f"{abs(cross)}\n"


def small_space():
    """Every hexagon with sides 0..3."""
    for a in product(range(4), repeat=6):
        if a[0] + a[1] == a[3] + a[4] and a[1] + a[2] == a[4] + a[5]:
            yield " ".join(map(str, a)) + "\n"
