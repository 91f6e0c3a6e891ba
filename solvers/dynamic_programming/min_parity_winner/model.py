"""Model of min_parity_winner: each move removes one line of each of two directions (n and m
lines); the player who cannot move loses; Tovrel moves first, Quenisa second.

Reference: play the game out (it has only one kind of move) while both counts are at most
100000, the loser being the player to move when a direction has no line left. Larger counts
are out of reach for playing out; there the reference counts the moves instead: each removes one
line of each direction, so exactly min(n, m) moves are made and the first player makes the last
one when that number is odd.
"""
from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 2**31 - 1)
    m = r.int("m", 1, 2**31 - 1)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    big = 2**31 - 1
    if size == "max":
        return f"{rng.choice([big, big - 1])} {rng.choice([big, big - 1, 1])}\n"
    pick = lambda: rng.choice(
        [1, 2, 3, rng.randint(1, 100), rng.randint(1, 100000), rng.randint(1, big)]
    )
    return f"{pick()} {pick()}\n"


def reference(text):
    n, m = read(Reader(text))
    if max(n, m) <= 100000:
        first_to_move = True
        while n > 0 and m > 0:
            n, m = n - 1, m - 1
            first_to_move = not first_to_move
        first_wins = not first_to_move
    else:
        first_wins = min(n, m) % 2 == 1
    return "Tovrel" if first_wins else "Quenisa"


def small_space():
    """Counts 1..40."""
    return [f"{n} {m}\n" for n in range(1, 41) for m in range(1, 41)]
