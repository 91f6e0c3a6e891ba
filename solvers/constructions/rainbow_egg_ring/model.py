"""Model of rainbow_egg_ring: n eggs in a circle coloured with all of R, O, Y, G, B, I, V so that
any four neighbouring eggs differ.

Reference: the chosen colouring: "ROYGBIV" repeated n / 7 times, then a tail of n mod 7 letters:
"G", "YG", "OYG" for 1..3 extra eggs, the start of "ROYGBIV" for 4..6. check() verifies by
meaning: n letters from the seven, every colour used, and every window of four eggs around the
circle (wrapping past the end) of four different colours.
"""
from model_kit import Reader

BASE = "ROYGBIV"
TAIL = ["", "G", "YG", "OYG", "ROYG", "ROYGB", "ROYGBI"]


def read(r):
    n = r.int("n", 7, 100)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    return f"{100 if size == 'max' else rng.randint(7, 100)}\n"


def reference(text):
    n = read(Reader(text))
    return BASE * (n // 7) + TAIL[n % 7]


def check(text, output):
    n = read(Reader(text))
    if len(output) != n or set(output) != set(BASE):
        return "not n eggs using exactly the seven colours"
    ring = output + output[:3]
    bad = [i for i in range(n) if len(set(ring[i:i + 4])) < 4]
    return f"eggs {bad[0]}..{bad[0] + 3} repeat a colour" if bad else None
