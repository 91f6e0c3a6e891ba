"""Model of nonzero_residue_choices: how many x = 1..5 leave s + x - 1 not divisible by n + 1,
where s is the sum of the n values.

Reference: count places round a circle of n + 1 places: starting at place 0, step s + x - 1
times, and see whether the count ends on place 0 again.
"""
from model_kit import Reader

INT_MAX = 2 ** 31 - 1
UNREACHED = {"n max": "an input of 2^31 - 1 values, about 4 GB of text"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    values = [r.int("value", 1, 5) for _ in range(n)]
    r.end()
    return n, values


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, values = read(Reader(text))
    s = sum(values)
    good = 0
    for x in range(1, 6):
        place = (s + x - 1) % (n + 1)     # where the count ends, from place 0
        good += place != 0
    return str(good)


def generate(rng, size):
    if size == "max":
        n = 200000
        values = [rng.choice([1, 5, rng.randint(1, 5)]) for _ in range(n)]
    else:
        n = rng.choice([1, 1, 2, 3, 4, 5, 6, rng.randint(1, 30)])
        values = [rng.randint(1, 5) for _ in range(n)]
    sep = rng.choice([" ", "\n"])
    return f"{n}\n{sep.join(map(str, values))}\n"
