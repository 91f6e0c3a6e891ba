"""Model of card_color_reduction: the colours the last card can have when two cards are merged,
again and again, into one: two of different colours into the third colour, two of one colour
into that colour.

Reference: a search over every order of merges, the state being the counts of the three colours
(each merge changes the counts only), the colours of the states with one card collected.
MAX_REFERENCE = False: the search grows with the cube of n, so the largest instances (hundreds of
thousands of cards) are checked only for a clean answer.
"""
import itertools
from functools import lru_cache

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
MAX_REFERENCE = False
UNREACHED = {"n max": "an input of 2147483647 cards"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    cards = r.word("cards", "RGB", n, n)
    r.end()
    return cards


def validate(text):
    return Reader.check(text, read)


@lru_cache(maxsize=None)
def last_colours(b, g, r):
    counts = {"B": b, "G": g, "R": r}
    if b + g + r == 1:
        return frozenset(c for c in counts if counts[c])
    found = set()
    for x in "BGR":
        for y in "BGR":
            if x > y or counts[x] == 0 or counts[y] < (2 if x == y else 1):
                continue
            nxt = dict(counts)
            nxt[x] -= 1
            nxt[y] -= 1
            nxt[x if x == y else ({"B", "G", "R"} - {x, y}).pop()] += 1
            found |= last_colours(nxt["B"], nxt["G"], nxt["R"])
    return frozenset(found)


def reference(text):
    cards = read(Reader(text))
    return "".join(sorted(last_colours(cards.count("B"), cards.count("G"), cards.count("R"))))


def generate(rng, size):
    n = (
        rng.choice([200000, 199999])
        if size == "max"
        else rng.choice([1, 2, 3, 4, rng.randint(1, 25)])
    )
    pool = rng.choice(["RGB", "R", "RG", "GB", "RB", "RRRRG", "GGB"])
    cards = [rng.choice(pool) for _ in range(n)]
    return f"{n}\n{''.join(cards)}\n"


def small_space():
    """Every row of 1 to 6 cards."""
    for length in range(1, 7):
        for w in itertools.product("RGB", repeat=length):
            w = "".join(w)
            yield f"{length}\n{w}\n"
