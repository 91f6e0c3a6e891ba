"""Model of two_hand_panel_timing: can a player with two hands, each pressing at most k panels at
one moment, press every panel of a 4x4 grid at its moment ("." is never pressed)?

Reference: for every moment 0..9, the panels due then are counted and set against the 2k
panels two hands can press together.
"""
from suite.model_kit import Reader

PANELS = ".0123456789"


def read(r):
    k = r.int("k", 1, 5)
    grid = "".join(r.char("panel", PANELS) for _ in range(16))
    r.end()
    return k, grid


def validate(text):
    return Reader.check(text, read)


def one_flaw(rng):
    """A grid whose every moment has at most 2k panels (some exactly 2k), or the same with exactly
    one moment of 2k + 1 panels."""
    k = rng.randint(1, 5)
    cells = []
    for digit in rng.sample("0123456789", 10):
        cells += [digit] * min(rng.choice([2 * k, rng.randint(0, 2 * k)]), 16 - len(cells))
    if rng.random() < 0.6:
        over = rng.choice("0123456789")
        cells = [c for c in cells if c != over][: 16 - (2 * k + 1)] + [over] * (2 * k + 1)
    cells = (cells + ["."] * 16)[:16]
    rng.shuffle(cells)
    return f"{k}\n" + "".join("".join(cells[4 * i : 4 * i + 4]) + "\n" for i in range(4))


def generate(rng, size):
    if size == "small" and rng.random() < 0.4:
        return one_flaw(rng)
    k = rng.choice([1, 1, 2, 5, rng.randint(1, 5)])
    pool = rng.choice([".", "1.", ".5", "09.", "9", "0123456789.", "12"])
    grid = [rng.choice(pool) for _ in range(16)]
    rows = ["".join(grid[4 * i : 4 * i + 4]) for i in range(4)]
    sep = rng.choice(["\n", "\n", " \n", "\r\n"])
    return f"{k}\n" + "".join(row + sep for row in rows)


def reference(text):
    k, grid = read(Reader(text))
    return "YES" if all(grid.count(t) <= 2 * k for t in "0123456789") else "NO"
