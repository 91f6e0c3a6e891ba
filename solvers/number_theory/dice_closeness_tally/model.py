"""Model of dice_closeness_tally: for guesses a and b of a die roll, how many of the faces 1..6 are
strictly closer to a, equally close, and strictly closer to b.

Reference: compare the distances face by face.
"""
from suite.model_kit import Reader


def read(r):
    a = r.int("a", 1, 6)
    b = r.int("b", 1, 6)
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def reference(text):
    a, b = read(Reader(text))
    first = sum(1 for f in range(1, 7) if abs(a - f) < abs(b - f))
    tie = sum(1 for f in range(1, 7) if abs(a - f) == abs(b - f))
    return f"{first} {tie} {6 - first - tie}"


def generate(rng, size):
    return f"{rng.randint(1, 6)} {rng.randint(1, 6)}\n"
