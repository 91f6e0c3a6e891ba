"""Model of larger_count_winner: the first player removes 1..k1 objects from a pile of a, the
second 1..k2 from a pile of b, each from their own pile, in turn; whoever cannot move loses.

Reference: search the game tree (memoised over both piles and the player to move) for piles and
limits up to 12. Larger values are out of reach for search; there the reference counts moves: a
player can always make their pile last exactly as many moves as it holds objects by taking one
at a time, and never more, so the first player, who must move first, outlasts the second exactly
when a > b.
"""
from functools import lru_cache
from itertools import product

from suite.model_kit import Reader

BIG = 2**31 - 1


def read(r):
    a = r.int("a", 1, BIG)
    b = r.int("b", 1, BIG)
    k1 = r.int("k1", 1, BIG)
    k2 = r.int("k2", 1, BIG)
    r.end()
    return a, b, k1, k2


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        vals = [rng.choice([BIG, BIG - 1, 1]) for _ in range(4)]
    elif rng.random() < 0.8:
        vals = [rng.randint(1, 12) for _ in range(4)]
    else:
        vals = [rng.choice([1, BIG, rng.randint(1, BIG)]) for _ in range(4)]
    return " ".join(map(str, vals)) + "\n"


def reference(text):
    a, b, k1, k2 = read(Reader(text))
    if max(a, b, k1, k2) <= 12:

        @lru_cache(maxsize=None)
        def mover_wins(mine, theirs, my_limit, their_limit):
            return any(
                not mover_wins(theirs, mine - take, their_limit, my_limit)
                for take in range(1, min(mine, my_limit) + 1)
            )

        first_wins = mover_wins(a, b, k1, k2)
    else:
        first_wins = a > b
    return "First\n" if first_wins else "Second\n"


def small_space():
    """Piles and limits 1..5."""
    for v in product(range(1, 6), repeat=4):
        yield "{} {} {} {}\n".format(*v)
