"""Model of turn_direction: walking from A to B, does C lie to the left, to the right, or straight
ahead (on the line AB)?

Reference: the sign of the cross product of AB and BC in exact integers.
"""
from itertools import product

from suite.model_kit import Reader

LO, HI = -(2**63), 2**63 - 1


def read(r):
    v = [r.int(name, LO, HI) for name in ("xA", "yA", "xB", "yB", "xC", "yC")]
    r.end()
    return v


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    top = HI if size == "max" else rng.choice([3, 10**9, HI])
    c = (
        lambda: rng.choice([LO, HI, 0, rng.randint(-top, top)])
        if top == HI
        else rng.randint(-top, top)
    )
    ax, ay, bx, by = c(), c(), c(), c()
    if rng.random() < 0.3:  # C on the line AB
        k = rng.choice([0, 1, 2, -1])
        cx, cy = bx + k * (bx - ax), by + k * (by - ay)
        if not (LO <= cx <= HI and LO <= cy <= HI):
            cx, cy = ax, ay
    else:
        cx, cy = c(), c()
    return f"{ax} {ay} {bx} {by} {cx} {cy}\n"


def reference(text):
    ax, ay, bx, by, cx, cy = read(Reader(text))
    cross = (bx - ax) * (cy - by) - (cx - bx) * (by - ay)
    return "TOWARDS\n" if cross == 0 else ("LEFT\n" if cross > 0 else "RIGHT\n")


def small_space():
    """The three points on the grid -1..1."""
    for v in product(range(-1, 2), repeat=6):
        yield " ".join(map(str, v)) + "\n"
