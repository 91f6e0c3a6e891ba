"""Model of cable_car_ascent: cars leave every minute from minute 0, coloured red, green, blue in
turn, each taking up to two students of its own colour to the top in 30 minutes; when does the
last student arrive?

Reference: send the cars minute by minute, boarding students, until nobody waits; the answer is
the minute the last loaded car left, plus 30.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    counts = [r.int("r", 0, 100), r.int("g", 0, 100), r.int("b", 0, 100)]
    r.require(sum(counts) > 0, "no students at all")
    r.end()
    return counts


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        counts = [rng.choice([100, 99]) for _ in range(3)]
    else:
        counts = [rng.choice([0, 0, 1, 2, 3, 4, 100, 99, rng.randint(0, 100)]) for _ in range(3)]
    if sum(counts) == 0:
        counts[rng.randint(0, 2)] = rng.randint(1, 100)
    return " ".join(map(str, counts)) + "\n"


def reference(text):
    waiting = read(Reader(text))
    minute, last = 0, None
    while any(waiting):
        colour = minute % 3
        if waiting[colour] > 0:
            waiting[colour] -= min(2, waiting[colour])
            last = minute
        minute += 1
    return str(last + 30)


def small_space():
    """Every group of at most ten students of each colour."""
    for counts in itertools.product(range(11), repeat=3):
        if any(counts):
            yield " ".join(map(str, counts)) + "\n"
