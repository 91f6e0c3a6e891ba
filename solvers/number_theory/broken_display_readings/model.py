"""Model of broken_display_readings: how many numbers 00..99 a two-digit seven-segment display may
really be showing when it shows n, its segments failing to light but never lighting wrongly.

Reference: every number 00..99 whose two digits light all the segments of the shown digits
(segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle).
"""
from suite.model_kit import Reader

SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def read(r):
    n = r.int("n", 0, 99)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = rng.choice([0, 99, 8, 88, rng.randint(0, 99)]) if size == "small" else rng.choice([99, 0])
    return rng.choice([f"{n}\n", f"{n:02d}\n"])


def covers(real, shown):
    return set(SEGMENTS[shown]) <= set(SEGMENTS[real])


def reference(text):
    n = read(Reader(text))
    count = sum(1 for x in range(100) if covers(x // 10, n // 10) and covers(x % 10, n % 10))
    return str(count)
