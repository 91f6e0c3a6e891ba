"""Model of adjacent_stone_removal: the fewest stones to take from a row of 'R', 'G' and 'B' so
that no two neighbouring stones share a colour.

Reference: the longest sub-row (stones kept in order) with no two equal neighbours, by a table of
the longest one ending in each colour; the answer is the stones left out of it.
"""
import itertools

from suite.model_kit import Reader, WHITE


def read(r):
    n = r.int("n", 1, 999)
    r.char("line break", WHITE, skip=False)
    stones = "".join(r.char("stone", "RGB", skip=False) for _ in range(n))
    r.end()
    return n, stones


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, stones = read(Reader(text))
    longest = {"R": 0, "G": 0, "B": 0}  # longest kept row ending in each colour
    for x in stones:
        longest[x] = max(longest[x], max(v for c, v in longest.items() if c != x) + 1)
    return f"{n - max(longest.values())}\n"


def generate(rng, size):
    n = 999 if size == "max" else rng.choice([1, 2, 3, 4, rng.randint(1, 20)])
    colours = rng.choice(["R", "RG", "RGB", "RGB"])
    stones = "".join(rng.choice(colours) for _ in range(n))
    return str(n) + rng.choice(["\n", "\n", " ", "\t"]) + stones + "\n"


def small_space():
    """Every row of 1 to 6 stones."""
    for length in range(1, 7):
        for w in itertools.product("RGB", repeat=length):
            w = "".join(w)
            yield f"{length}\n{w}\n"
