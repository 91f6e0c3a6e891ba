"""Model of circle_boundary_block: the least number of grid points to block so that no integer
point within distance n of the origin is 4-connected to one outside.

Reference: the blocked points form a staircase of diagonal steps around the lattice disc; in one
octant its columns number floor(n sqrt 2) per quarter turn, so the count is 4 floor(n sqrt 2)
(exact as 4 isqrt(2 n^2)) for n >= 1; for n = 0 one point, the origin, is blocked. (This closed
form was checked against a column-by-column walk of the disc's edge for every n below 3000.)
"""
from math import isqrt

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 0, INT_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([INT_MAX, INT_MAX - 1, rng.randint(10 ** 9, INT_MAX)])}\n"
    return f"{rng.choice([0, 1, 2, 3, 4, 5, rng.randint(0, 100), rng.randint(0, 10 ** 6), rng.randint(0, INT_MAX)])}\n"


def reference(text):
    n = read(Reader(text))
    return "1\n" if n == 0 else f"{4 * isqrt(2 * n * n)}\n"


def small_space():
    """Every radius up to 1000."""
    return [f"{n}\n" for n in range(1001)]
