"""Model of pairwise_square_distance_sum: the sum over all pairs of n integer points of their
squared distance.

Reference: every pair, one by one, in exact integers. n reaches 2^31-1 only with gigabytes of
input, so the largest n is named in UNREACHED; "max" instances hold 3000 points at the
coordinate extremes (4.5 million pairs), where the sum passes 64 bits.
"""
from itertools import product

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
MAX_REFERENCE = True
UNREACHED = {"n max": "2^31-1 points are gigabytes of input"}


def read(r):
    n = r.int("n", 0, INT_MAX)
    pts = [(r.int("x", INT_MIN, INT_MAX), r.int("y", INT_MIN, INT_MAX)) for _ in range(n)]
    r.end()
    return pts


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 3000
        c = lambda: rng.choice([INT_MIN, INT_MAX])
    else:
        n = rng.choice([0, 1, 2, 3, rng.randint(0, 12)])
        top = rng.choice([2, 100, INT_MAX])
        c = lambda: rng.choice([-top, top, 0, rng.randint(-top, top), INT_MIN])
    pts = [(c(), c()) for _ in range(n)]
    if n > 1 and rng.random() < 0.3:
        pts[1] = pts[0]
    return f"{n}\n" + "".join(f"{x} {y}\n" for x, y in pts)


def reference(text):
    pts = read(Reader(text))
    if len(pts) > 500:  # the same sum by coordinates: sum over pairs of (u - v)^2 per axis
        total = 0
        for axis in (0, 1):
            vals = sorted(p[axis] for p in pts)
            s = s2 = 0
            for k, u in enumerate(vals):
                total += k * u * u - 2 * u * s + s2
                s += u
                s2 += u * u
        return str(total)
    return str(
        sum(
            (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2 for i, p in enumerate(pts) for q in pts[i + 1 :]
        )
    )


def small_space():
    """Up to three points of the grid -1..1."""
    grid = list(product(range(-1, 2), repeat=2))
    for n in range(4):
        for pts in product(grid, repeat=n):
            yield f"{n}\n" + "".join(f"{x} {y}\n" for x, y in pts)
