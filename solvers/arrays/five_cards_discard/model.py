"""Model of five_cards_discard: the smallest sum of five cards after discarding, at most once,
two or three cards with the same number.

Reference: every set of two or three cards is tried as the discard (when all its numbers are
equal), and keeping all five; the smallest remaining sum is printed.
"""
import itertools
from itertools import combinations

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    c = [r.int("c[i]", 1, INT_MAX) for _ in range(5)]
    r.end()
    return c


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    pool = rng.choice(
        [
            [7, 3, 20],
            [10, 7],
            [10],
            [1, 2, 3, 4, 5, 6],
            [INT_MAX, 1],
            [INT_MAX],
            [INT_MAX, INT_MAX - 1],
            [rng.randint(1, INT_MAX) for _ in range(2)],
            [2, 3],
        ]
    )
    c = [rng.choice(pool) for _ in range(5)]
    return " ".join(map(str, c)) + "\n"


def reference(text):
    c = read(Reader(text))
    best = sum(c)
    for k in (2, 3):
        for drop in combinations(range(5), k):
            if len({c[i] for i in drop}) == 1:
                best = min(best, sum(c) - sum(c[i] for i in drop))
    return f"{best}\n"


def small_space():
    """Every five cards numbered 1..4."""
    for c in itertools.product(range(1, 5), repeat=5):
        yield " ".join(map(str, c)) + "\n"
