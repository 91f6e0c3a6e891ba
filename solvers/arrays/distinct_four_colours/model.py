"""Model of distinct_four_colours: how many of four objects must change colour so that all four
colours differ.

Reference: every choice of objects to repaint is tried (the repainted ones get fresh colours):
the answer is the fewest repaints after which the kept colours are all distinct.
"""
import itertools
from itertools import combinations

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    c = [r.int("c[i]", INT_MIN, INT_MAX) for _ in range(4)]
    r.end()
    return c


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    pool = rng.choice(
        [
            [INT_MIN, INT_MAX],
            [INT_MIN, INT_MAX, 0, -1],
            [1, 2, 3],
            [7],
            [rng.randint(INT_MIN, INT_MAX) for _ in range(4)],
            [1, 2, 3, 4],
        ]
    )
    c = [rng.choice(pool) for _ in range(4)]
    return " ".join(map(str, c)) + "\n"


def reference(text):
    c = read(Reader(text))
    for m in range(5):
        for keep in combinations(range(4), 4 - m):
            if len({c[i] for i in keep}) == len(keep):
                return str(m)


def small_space():
    """Every four colours in -1..4."""
    for c in itertools.product(range(-1, 5), repeat=4):
        yield " ".join(map(str, c)) + "\n"
