"""Model of club_visitor_minimum: the fewest distinct people that explain a log of entries ('+')
and exits ('-') of a room whose occupancy at the start and the end may be anything.

Reference: try every number of people inside at the start (0 up to the log's length); keep those
for which the occupancy never goes below zero; the people needed are the most ever inside at once
(one who left can come back), and the smallest such number is the answer. Logs longer than 60
take the best start directly: minus the lowest running balance.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    log = r.word("log", "+-", 1, 49999)
    r.end()
    return log


def validate(text):
    return Reader.check(text, read)


def reference(text):
    log = read(Reader(text))
    steps = [1 if c == "+" else -1 for c in log]
    lowest, highest, k = 0, 0, 0
    if len(log) > 60:
        # long logs: the smallest start that never goes below zero is minus the lowest balance,
        # and any larger start only raises the most inside
        for s in steps:
            k += s
            lowest, highest = min(lowest, k), max(highest, k)
        return str(-lowest + highest)
    best = None
    for start in range(len(log) + 1):
        inside, most = start, start
        for s in steps:
            inside += s
            most = max(most, inside)
            if inside < 0:
                break
        else:
            best = most if best is None else min(best, most)
    return str(best)


def generate(rng, size):
    n = 49999 if size == "max" else rng.choice([1, 2, 3, 5, rng.randint(1, 40)])
    bias = rng.choice([0.0, 0.3, 0.5, 0.7, 1.0])
    return "".join("+" if rng.random() < bias else "-" for _ in range(n)) + "\n"


def small_space():
    """Every word of 1 to 10 characters over '+-'."""
    for length in range(1, 11):
        for w in itertools.product("+-", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
