"""Model of nonzero_residue_choices: how many x = 1..5 leave s + x - 1 not divisible by n + 1,
where s is the sum of the n values.

Reference: count places round a circle of n + 1 places: starting at place 0, step s + x - 1
times, and see whether the count ends on place 0 again.
"""
from itertools import product
import re

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
UNREACHED = {"n max": "an input of 2^31 - 1 values, about 4 GB of text"}


WS_INT = re.compile(r"[ \t\n\v\f\r]*([+-]?[0-9]+)")


def many_ints(r, name, count, lo, hi):
    """count integers named name, each in lo..hi. Long runs (tables of 10^5 values and more) are
    matched in bulk and only their smallest and largest values recorded: the kit's value-by-value
    reading would take seconds; at the first fault the kit reads the value and says what is
    wrong."""
    if count <= 2000:
        return [r.int(name, lo, hi) for _ in range(count)]
    values, pos = [], r.pos
    for _ in range(count):
        m = WS_INT.match(r.text, pos)
        if not m or not lo <= int(m.group(1)) <= hi:
            r.pos = pos
            r.int(name, lo, hi)  # raises Invalid with the kit's reason
        values.append(int(m.group(1)))
        pos = m.end()
    r.pos = pos
    r._record(name, min(values), lo, hi)
    r._record(name, max(values), lo, hi)
    return values


def read(r):
    n = r.int("n", 1, INT_MAX)
    values = many_ints(r, "value", n, 1, 5)
    r.end()
    return n, values


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, values = read(Reader(text))
    s = sum(values)
    good = 0
    for x in range(1, 6):
        place = (s + x - 1) % (n + 1)  # where the count ends, from place 0
        good += place != 0
    return str(good)


def generate(rng, size):
    if size == "max":
        n = 10000
        values = [rng.choice([1, 5, rng.randint(1, 5)]) for _ in range(n)]
    else:
        n = rng.choice([1, 1, 2, 3, 4, 5, 6, rng.randint(1, 30)])
        values = [rng.randint(1, 5) for _ in range(n)]
    sep = rng.choice([" ", "\n"])
    return f"{n}\n{sep.join(map(str, values))}\n"


def small_space():
    """One to four values from 1 to 5."""
    return (
        f"{n}\n" + " ".join(map(str, values)) + "\n"
        for n in range(1, 5)
        for values in product(range(1, 6), repeat=n)
    )
