"""Model of decrement_game_winner: a move lowers one number by any positive amount, or all of them
by the same positive amount, never below 0; whoever cannot move loses. "Zentrak" moves first,
"Vollimar" second; who wins with best play on one, two or three numbers below 300?

Reference: search the game tree (memoised over the numbers, in any order) for one number, for
two numbers up to 40 and three numbers up to 12. Larger positions are out of reach for a plain
search in Python, so there the reference uses known exact results for this game instead: with
two numbers it is Wythoff's game, lost for the player to move exactly at (0, 0) and the pairs
(floor(j * phi), floor(j * phi) + j), j >= 1, phi the golden ratio (computed with an integer
square root); with three numbers it is lost exactly when their exclusive-or is 0, as the search
confirms on every position it reaches.
"""
from functools import lru_cache
from math import isqrt
from itertools import product

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 3)
    values = [r.int("a", 0, 299) for _ in range(n)]
    r.end()
    return values


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = rng.choice([1, 2, 2, 3, 3])
    if size == "max":
        values = [rng.choice([299, 298, rng.randint(0, 299)]) for _ in range(n)]
    else:
        top = {1: 299, 2: 40, 3: 12}[n] if rng.random() < 0.8 else 299
        values = [rng.choice([0, 1, 2, top, rng.randint(0, top)]) for _ in range(n)]
        if n == 2 and rng.random() < 0.3:
            j = rng.randint(0, 180)
            a = (j + isqrt(5 * j * j)) // 2
            if a + j <= 299:
                values = [a, a + j] if rng.random() < 0.5 else [a + j, a]
    return f"{n}\n" + " ".join(map(str, values)) + "\n"


@lru_cache(maxsize=None)
def wins(position):
    for i, v in enumerate(position):
        for k in range(1, v + 1):
            nxt = tuple(sorted(position[:i] + (v - k,) + position[i + 1 :]))
            if not wins(nxt):
                return True
    for k in range(1, min(position) + 1):
        if not wins(tuple(x - k for x in position)):
            return True
    return False


def wythoff_lost(x, y):
    x, y = sorted((x, y))
    j = y - x
    return x == (j + isqrt(5 * j * j)) // 2


def reference(text):
    values = read(Reader(text))
    n = len(values)
    if n == 1 or (n == 2 and max(values) <= 40) or (n == 3 and max(values) <= 12):
        first_wins = wins(tuple(sorted(values)))
    elif n == 2:
        first_wins = not wythoff_lost(*values)
    else:
        first_wins = values[0] ^ values[1] ^ values[2] != 0
    return "Zentrak" if first_wins else "Vollimar"


def small_space():
    """One value 0..5, two of 0..12, three of 0..4 (a run builds the whole table of two-number
    positions, so the space is kept to 300 inputs)."""
    for n, top in ((1, 6), (2, 13), (3, 5)):
        for values in product(range(top), repeat=n):
            yield f"{n}\n" + " ".join(map(str, values)) + "\n"
