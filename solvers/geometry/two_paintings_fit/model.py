"""Model of two_paintings_fit: can paintings a2 x b2 and a3 x b3, each possibly turned a right
angle, hang on an A x B board without overlapping or sticking out, sides parallel to the board?

Reference: two non-overlapping axis-parallel rectangles are always split by a line parallel to
one side of the board, so they fit exactly when, for some turning of each painting, their widths
add up within one side of the board and each height is within the other. Small boards are also
tried placement by placement (every pair of whole-number positions), which must agree.
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    v = [r.int(name, 1, INT_MAX) for name in ("A", "B", "a2", "b2", "a3", "b3")]
    r.end()
    return v


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    top = rng.choice([4, 6, 10, INT_MAX])
    c = lambda: rng.choice([1, top, rng.randint(1, top)]) if top == INT_MAX else rng.randint(1, top)
    v = [c() for _ in range(6)]
    if top == INT_MAX and rng.random() < 0.5:
        v[2], v[4] = v[0] // 2 or 1, v[0] - v[0] // 2 or 1
    return f"{v[0]} {v[1]}\n{v[2]} {v[3]}\n{v[4]} {v[5]}\n"


def placements(A, B, w1, h1, w2, h2):
    for x1, y1 in product(range(A - w1 + 1), range(B - h1 + 1)):
        for x2, y2 in product(range(A - w2 + 1), range(B - h2 + 1)):
            if x1 + w1 <= x2 or x2 + w2 <= x1 or y1 + h1 <= y2 or y2 + h2 <= y1:
                return True
    return False


def reference(text):
    A, B, a2, b2, a3, b3 = read(Reader(text))
    fits = False
    for (w1, h1), (w2, h2) in product([(a2, b2), (b2, a2)], [(a3, b3), (b3, a3)]):
        if (w1 + w2 <= A and max(h1, h2) <= B) or (w1 + w2 <= B and max(h1, h2) <= A):
            fits = True
    if max(A, B) <= 10:
        brute = any(
            placements(A, B, w1, h1, w2, h2)
            for (w1, h1), (w2, h2) in product([(a2, b2), (b2, a2)], [(a3, b3), (b3, a3)])
        )
        assert brute == fits
    return "YES" if fits else "NO"


def small_space():
    """Board and paintings with sides 1..3."""
    for v in product(range(1, 4), repeat=6):
        yield "{} {}\n{} {}\n{} {}\n".format(*v)
