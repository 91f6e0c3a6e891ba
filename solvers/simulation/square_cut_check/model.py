"""Model of square_cut_check: can a square board of even side s be cut along grid lines into two
congruent halves by a broken line that avoids the marked cell (row x, column y)?

Reference: two congruent halves of the square are swapped by a half turn about its centre, so the
cut runs through the centre point, and every cell not touching that point can be avoided; the
answer is "NO" exactly when the marked cell, as the unit square [x-1, x] x [y-1, y] in corner
coordinates, contains the centre point (s/2, s/2).
"""
from suite.model_kit import Reader

S_MAX = 2147483646


def read(r):
    s = r.int("s", 2, S_MAX)
    r.require(s % 2 == 0, "the side is odd")
    x = r.int("x", 1, s)
    y = r.int("y", 1, s)
    r.end()
    return s, x, y


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    s = (
        rng.choice([S_MAX, S_MAX - 2])
        if size == "max"
        else rng.choice([2, 4, 6, 8, 2 * rng.randint(1, 50), 2 * rng.randint(1, 10**9)])
    )
    h = s // 2
    coord = lambda: rng.choice([1, s, h, h + 1, h - 1, h + 2, rng.randint(1, s)])
    x, y = min(max(coord(), 1), s), min(max(coord(), 1), s)
    return f"{s} {x} {y}\n"


def reference(text):
    s, x, y = read(Reader(text))
    centre = s / 2  # s is even, so exact
    touches = x - 1 <= centre <= x and y - 1 <= centre <= y
    return "NO" if touches else "YES"


def small_space():
    """Every marked cell of every board up to 12 x 12."""
    for s in range(2, 13, 2):
        for x in range(1, s + 1):
            for y in range(1, s + 1):
                yield f"{s} {x} {y}\n"
