"""Model of fit_first_player: two players place discs of radius r in turn inside an a x b
rectangle, without overlap; the one who cannot move loses. Who wins?

Reference: the positions of the game are continuous, so no game tree can be searched; the
reference uses the symmetry argument instead: if one disc fits, the first player takes the centre
and answers every move with its mirror image through the centre, so the first player always has
a move; if none fits, the first player cannot move at all. A disc fits when some centre (x, y)
has r <= x <= a - r and r <= y <= b - r.
"""
from suite.model_kit import Reader


def read(r):
    a = r.int("a", 1, 2**31 - 1)
    b = r.int("b", 1, 2**31 - 1)
    rad = r.int("r", 1, 2**30 - 1)
    r.end()
    return a, b, rad


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    big = 2**31 - 1
    a = rng.choice([1, 2, big, rng.randint(1, 20), rng.randint(1, big)])
    b = rng.choice([1, 2, big, a, rng.randint(1, 20), rng.randint(1, big)])
    rad = rng.choice(
        [
            1,
            2**30 - 1,
            min(a, b) // 2,
            min(a, b) // 2 + 1,
            rng.randint(1, 10),
            rng.randint(1, 2**30 - 1),
        ]
    )
    return f"{a} {b} {min(max(rad, 1), 2 ** 30 - 1)}\n"


def reference(text):
    a, b, rad = read(Reader(text))
    fits = rad <= a - rad and rad <= b - rad
    return "First" if fits else "Second"


def small_space():
    """Sides and radius 1..10."""
    return [f"{a} {b} {r}\n" for a in range(1, 11) for b in range(1, 11) for r in range(1, 11)]
