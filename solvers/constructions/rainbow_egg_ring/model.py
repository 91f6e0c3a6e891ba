"""Model of rainbow_egg_ring: n eggs in a circle coloured with all of R, O, Y, G, B, I, V so that
any four neighbouring eggs differ.

Reference: the chosen colouring: "ROYGBIV" repeated n / 7 times, then a tail of n mod 7 letters:
"G", "YG", "OYG" for 1..3 extra eggs, the start of "ROYGBIV" for 4..6. check() verifies by
meaning: n letters from the seven, every colour used, and every window of four eggs around the
circle (wrapping past the end) of four different colours.
"""
from itertools import permutations
from suite.model_kit import Reader, tokens

BASE = "ROYGBIV"
TAIL = ["", "G", "YG", "OYG", "ROYG", "ROYGB", "ROYGBI"]


def read(r):
    n = r.int("n", 7, 100)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    return f"{100 if size == 'max' else rng.choice([7, 8, rng.randint(7, 100)])}\n"


def reference(text):
    n = read(Reader(text))
    return BASE * (n // 7) + TAIL[n % 7]


def check(text, output):
    n = read(Reader(text))
    toks = tokens(output)
    if len(toks) != 1 or len(toks[0]) != n or not set(toks[0]) <= set(BASE):
        return f"not one word of {n} letters from {BASE}"
    ring = toks[0]
    if set(ring) != set(BASE):
        return "a colour is not used"
    ring += ring[:3]
    bad = [i for i in range(n) if len(set(ring[i : i + 4])) < 4]
    return f"eggs {bad[0]}..{bad[0] + 3} repeat a colour" if bad else None


def all_answers(text):
    """Every colouring of n = 7 eggs: each of the 5040 orders of the seven colours (four
    neighbours of seven different eggs always differ). Of n = 8 eggs: one colour twice, and its
    two eggs four apart (any nearer pair shares a window of four), the other six in any order:
    7 * 4 * 720 colourings. Too many to list beyond."""
    n = read(Reader(text))
    if n == 7:
        return {("".join(p),) for p in permutations(BASE)}
    if n != 8:
        return None
    out = set()
    for twice in BASE:
        for i in range(4):
            for rest in permutations(BASE.replace(twice, "")):
                ring = list(rest)
                ring.insert(i, twice)
                ring.insert(i + 4, twice)
                out.add(("".join(ring),))
    return out
