"""Model of tetrahedron_walks: how many walks of exactly n steps along the edges of a tetrahedron
start and end at one fixed vertex, modulo 1000000007?

Reference: for n <= 9, list every walk (each step to one of the three other vertices) and count
those back at the start. Larger n (up to 2^31 - 1) is out of reach for listing, so there the
reference uses the closed form (3^n + 3 * (-1)^n) / 4 (the eigenvalues of the complete graph on
four vertices are 3 and -1, three times), evaluated modulo 4 * 1000000007 so that the division
by 4 is exact.
"""
from itertools import product

from suite.model_kit import Reader

M = 1000000007


def read(r):
    n = r.int("n", 0, 2**31 - 1)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([2 ** 31 - 1, 2 ** 31 - 2, rng.randint(2 ** 30, 2 ** 31 - 1)])}\n"
    return f"{rng.choice([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, rng.randint(10, 10 ** 6), rng.randint(0, 2 ** 31 - 1)])}\n"


def reference(text):
    n = read(Reader(text))
    if n <= 9:
        count = 0
        for steps in product((1, 2, 3), repeat=n):
            vertex = 0
            for s in steps:
                vertex = (vertex + s) % 4  # a step to one of the three other vertices
            count += vertex == 0
        return f"{count % M}\n"
    numerator = (pow(3, n, 4 * M) + (3 if n % 2 == 0 else -3)) % (4 * M)
    return f"{numerator // 4 % M}\n"


def small_space():
    """Walks of 0..1000 steps."""
    return [f"{n}\n" for n in range(1001)]
