"""Model of carry_trips: trips that carry a row of 'C' and 'P' objects away in order, each trip at
most five objects of one kind.

Reference: walk the row, starting a new trip when the kind changes or the trip holds five.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    row = r.word("row", "CP", 1, 199)
    r.end()
    return row


def validate(text):
    return Reader.check(text, read)


def reference(text):
    row = read(Reader(text))
    trips, load, kind = 0, 0, None
    for c in row:
        if c != kind or load == 5:
            trips, load, kind = trips + 1, 0, c
        load += 1
    return f"{trips}\n"


def generate(rng, size):
    n = 199 if size == "max" else rng.choice([1, 2, 5, 6, 10, 11, rng.randint(1, 30)])
    runs = rng.choice([1, 2, 5, 6, 0])
    row = ""
    kind = rng.choice("CP")
    while len(row) < n:
        row += kind * (runs or rng.randint(1, 12))
        kind = "P" if kind == "C" else "C"
    return row[:n] + "\n"


def small_space():
    """Every word of 1 to 10 characters over 'CP'."""
    for length in range(1, 11):
        for w in itertools.product("CP", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
