"""Model of cube_vertices_same_face: do two different vertices of the unit cube share a face?

Reference: the six faces are x = 0, x = 1, y = 0, y = 1, z = 0, z = 1; try each for holding both.
"""
from itertools import product, permutations

from suite.model_kit import Reader


def read(r):
    p = [r.int(f"{v}", 0, 1) for v in "xyz"]
    q = [r.int(f"{v}", 0, 1) for v in "xyz"]
    r.require(p != q, "the vertices are equal")
    r.end()
    return p, q


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        p = [rng.randint(0, 1) for _ in range(3)]
        q = [rng.randint(0, 1) for _ in range(3)] if rng.random() < 0.7 else [1 - v for v in p]
        if p != q:
            return " ".join(map(str, p)) + "\n" + " ".join(map(str, q)) + "\n"


def reference(text):
    p, q = read(Reader(text))
    faces = [(axis, side) for axis in range(3) for side in (0, 1)]
    return "YES" if any(p[a] == s and q[a] == s for a, s in faces) else "NO"


def small_space():
    """Every ordered pair of distinct vertices."""
    for p, q in permutations(product(range(2), repeat=3), 2):
        yield " ".join(map(str, p + q)) + "\n"
