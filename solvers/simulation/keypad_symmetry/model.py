"""Model of keypad_symmetry: are the pressed keys of a 3x3 keypad symmetric about the centre key?

Reference: turn the keypad half a turn about its centre and compare it with itself.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    keys = [r.char("key", "X.") for _ in range(9)]
    r.end()
    return keys


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    p = rng.choice([0, 0.2, 0.5, 0.8, 1])
    grid = [["X" if rng.random() < p else "." for _ in range(3)] for _ in range(3)]
    if rng.random() < 0.5:
        for i in range(3):
            for j in range(3):
                grid[2 - i][2 - j] = grid[i][j] if (i, j) < (2 - i, 2 - j) else grid[2 - i][2 - j]
    sep = rng.choice(["", " "])
    return rng.choice(["\n", "\r\n", "  "]).join(sep.join(row) for row in grid) + rng.choice(
        ["\n", ""]
    )


def reference(text):
    keys = read(Reader(text))
    grid = [keys[3 * i : 3 * i + 3] for i in range(3)]
    turned = [row[::-1] for row in grid[::-1]]
    return "YES" if turned == grid else "NO"


def small_space():
    """Every keypad."""
    for keys in itertools.product(".X", repeat=9):
        yield "".join("".join(keys[3 * r : 3 * r + 3]) + "\n" for r in range(3))
