"""Model of coin_toss_outcomes: every score pair (c, d) of a coin game the first player won, the
first scoring a..x heads of x coins, the second b..y of y.

Reference: every pair of scores in range, kept when c > d, listed by c then d.
"""
from suite.model_kit import Reader


def read(r):
    x = r.int("x", 1, 100)
    y = r.int("y", 1, 100)
    a = r.int("a", 1, 100)
    b = r.int("b", 1, 100)
    r.require(a <= x and b <= y, "a minimum above its number of coins")
    r.end()
    return x, y, a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        x, y = 100, rng.choice([100, 1, 99])
        a, b = rng.choice([1, 100, 50]), rng.choice([1, y])
        return f"{x} {y} {min(a, x)} {b}\n"
    x, y = rng.choice([1, 2, 3, rng.randint(1, 12), 100]), rng.choice(
        [1, 2, 3, rng.randint(1, 12), 100]
    )
    a, b = rng.choice([1, x, rng.randint(1, x)]), rng.choice([1, y, rng.randint(1, y)])
    return f"{x} {y} {a} {b}\n"


def reference(text):
    x, y, a, b = read(Reader(text))
    pairs = [(c, d) for c in range(a, x + 1) for d in range(b, y + 1) if c > d]
    return f"{len(pairs)}\n" + "".join(f"{c} {d}\n" for c, d in pairs)


def small_space():
    """Every game of up to 8 coins a player."""
    return [
        f"{x} {y} {a} {b}\n"
        for x in range(1, 9)
        for y in range(1, 9)
        for a in range(1, x + 1)
        for b in range(1, y + 1)
    ]
