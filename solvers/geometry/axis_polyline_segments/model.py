"""Model of axis_polyline_segments: the fewest axis-parallel segments of a polyline through three
distinct points that does not cross or touch itself (1, 2 or 3).

Reference: one segment when the points share an x or a y. Two segments form an L: a corner
(cx, cy), taken among the points' coordinates, with one horizontal and one vertical leg, each
running from the corner in one direction; try every corner and every direction of the legs for
covering all three points. Three segments always do (a staircase through the points sorted by x).
"""
from itertools import permutations, product

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    pts = [(r.int("x", INT_MIN, INT_MAX), r.int("y", INT_MIN, INT_MAX)) for _ in range(3)]
    r.require(len(set(pts)) == 3, "the points are not distinct")
    r.end()
    return pts


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    top = rng.choice([2, 4, INT_MAX])
    c = (
        lambda: rng.randint(-top, top)
        if top < 10
        else rng.choice([INT_MIN, INT_MAX, 0, rng.randint(-top, top)])
    )
    while True:
        pts = [(c(), c()) for _ in range(3)]
        if len(set(pts)) == 3:
            return "".join(f"{x} {y}\n" for x, y in pts)


def reference(text):
    pts = read(Reader(text))
    if len({x for x, _ in pts}) == 1 or len({y for _, y in pts}) == 1:
        return "1"
    for (cx, _), (_, cy) in product(pts, pts):
        for sx, sy in product((1, -1), (1, -1)):
            # horizontal leg: y = cy, x on the sx side of cx; vertical leg: x = cx, y on the sy side
            on = lambda p: (p[1] == cy and (p[0] - cx) * sx >= 0) or (
                p[0] == cx and (p[1] - cy) * sy >= 0
            )
            if all(on(p) for p in pts):
                return "2"
    return "3"


def small_space():
    """Three distinct points of the 3 x 3 grid, in every order."""
    grid = list(product(range(3), repeat=2))
    for p, q, s in permutations(grid, 3):
        yield f"{p[0]} {p[1]} {q[0]} {q[1]} {s[0]} {s[1]}\n"
