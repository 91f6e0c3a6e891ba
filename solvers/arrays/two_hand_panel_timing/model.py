"""Model of two_hand_panel_timing: can a player with two hands, each pressing at most k panels at
one moment, press every panel of a 4x4 grid at its moment ("." is never pressed)?

Reference: for every moment 0..9, the panels due then are counted and set against the 2k
panels two hands can press together.
"""
from model_kit import Reader

PANELS = ".0123456789"


def read(r):
    k = r.int("k", 1, 5)
    grid = "".join(r.char("panel", PANELS) for _ in range(16))
    r.end()
    return k, grid


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    k = rng.choice([1, 1, 2, 5, rng.randint(1, 5)])
    pool = rng.choice([".", "1.", ".5", "09.", "9", "0123456789.", "12"])
    grid = [rng.choice(pool) for _ in range(16)]
    rows = ["".join(grid[4 * i:4 * i + 4]) for i in range(4)]
    sep = rng.choice(["\n", "\n", " \n", "\r\n"])
    return f"{k}\n" + "".join(row + sep for row in rows)


def reference(text):
    k, grid = read(Reader(text))
    return "YES" if all(grid.count(t) <= 2 * k for t in "0123456789") else "NO"
