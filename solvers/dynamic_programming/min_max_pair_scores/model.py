"""Model of min_max_pair_scores: two players lay n objects of one colour and m of another in a
row, in turn, the first scoring each neighbouring pair of equal colours and the second each pair
of different ones; the scores under best play.

Reference: every pair scores for one player or the other (n + m - 1 pairs in all), so the first
player maximises the equal pairs and the second minimises them; for n + m <= 24, search the game
tree (memoised over counts left, last colour and the player to move). Larger counts (up to
2^31 - 1) are out of reach for search, and there the reference takes the scores max(n, m) - 1
and min(n, m) that the search gives for every small pair of counts.
"""
from functools import lru_cache

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 2**31 - 1)
    m = r.int("m", 1, 2**31 - 1)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        big = 2**31 - 1
        return f"{rng.choice([big, 1, big - 1])} {rng.choice([big, 1])}\n"
    pick = lambda: rng.choice([1, 2, 3, rng.randint(1, 12)])
    return f"{pick()} {pick()}\n"


@lru_cache(maxsize=None)
def equal_pairs(left, last, first_to_move):
    """The equal pairs still to come under best play; left = (objects of colour 0, of colour 1)."""
    if left == (0, 0):
        return 0
    outcomes = []
    for colour in (0, 1):
        if left[colour] > 0:
            rest = (left[0] - (colour == 0), left[1] - (colour == 1))
            gain = 1 if last == colour else 0
            outcomes.append(gain + equal_pairs(rest, colour, not first_to_move))
    return max(outcomes) if first_to_move else min(outcomes)


def reference(text):
    n, m = read(Reader(text))
    if n + m <= 24:
        equal = equal_pairs((n, m), None, True)
    else:
        equal = max(n, m) - 1
    return f"{equal} {n + m - 1 - equal}\n"


def small_space():
    """Counts 1..40."""
    return [f"{n} {m}\n" for n in range(1, 41) for m in range(1, 41)]
