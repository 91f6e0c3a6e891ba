"""Model of rank_promotion_years: the years to rise from rank a to rank b, rising from rank i to
i + 1 taking t_i years.

Reference: a walk up the ladder from rank a, one rank at a time, adding the years of each step.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 2, 100)
    t = [None] + [r.int("t[i]", 1, 100) for _ in range(n - 1)]  # t[i]: rank i to i + 1
    a = r.int("a", 1, n)
    b = r.int("b", a, n)
    r.end()
    return n, t, a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([2, 2, 3, rng.randint(2, 10), rng.randint(2, 100)])
    t = [rng.choice([1, 100, rng.randint(1, 100)]) for _ in range(n - 1)]
    if size == "max":
        t = [100] * (n - 1)
    a = rng.choice([1, n, rng.randint(1, n)])
    b = rng.choice([a, n, rng.randint(a, n)])
    if size == "max":
        a, b = 1, n
    return f"{n}\n{' '.join(map(str, t))}\n{a} {b}\n"


def reference(text):
    n, t, a, b = read(Reader(text))
    years, rank = 0, a
    while rank < b:
        years += t[rank]
        rank += 1
    return str(years)


def small_space():
    """Every ladder of 2 to 4 ranks with steps of 1 or 2 years, every a <= b."""
    for n in range(2, 5):
        for t in itertools.product((1, 2), repeat=n - 1):
            for a in range(1, n + 1):
                for b in range(a, n + 1):
                    yield f"{n}\n{' '.join(map(str, t))}\n{a} {b}\n"
