"""Model of sure_catches_by_distance: how many offenders an observer in city a can be certain of,
knowing only how many offenders live at each distance from a.

Reference: certainty by the task's meaning: every arrangement of offenders (0 or 1 per city)
that gives the same count at every distance is consistent with the detector; a city is certain
when it holds an offender in every consistent arrangement. The arrangements are enumerated per
distance (the counts at different distances are independent), or over the whole row on small
instances.
"""
import itertools
from itertools import product

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 101)
    a = r.int("a", 1, n)
    t = [None] + [r.int("t[i]", 0, 1) for _ in range(n)]
    r.end()
    return n, a, t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 101 if size == "max" else rng.choice([1, 2, 3, 4, rng.randint(1, 10), rng.randint(1, 12)])
    a = rng.choice([1, n, (n + 1) // 2, rng.randint(1, n)])
    p = rng.choice([0, 0.3, 0.5, 0.8, 1])
    t = [1 if rng.random() < p else 0 for _ in range(n)]
    return f"{n} {a}\n{' '.join(map(str, t))}\n"


def reference(text):
    n, a, t = read(Reader(text))
    counts = lambda row: [sum(row[c] for c in range(1, n + 1) if abs(c - a) == d) for d in range(n)]
    if n <= 12:
        want = counts(t)
        alive = [
            row
            for row in ([None] + list(bits) for bits in product((0, 1), repeat=n))
            if counts(row) == want
        ]
        return str(sum(1 for c in range(1, n + 1) if all(row[c] == 1 for row in alive)))
    sure = 0
    for d in range(n):
        cities = [c for c in range(1, n + 1) if abs(c - a) == d]
        want = sum(t[c] for c in cities)
        alive = [bits for bits in product((0, 1), repeat=len(cities)) if sum(bits) == want]
        sure += sum(1 for k in range(len(cities)) if all(bits[k] == 1 for bits in alive))
    return str(sure)


def small_space():
    """Every row of 1 to 6 cities, every observer's city."""
    for n in range(1, 7):
        for t in itertools.product((0, 1), repeat=n):
            for a in range(1, n + 1):
                yield f"{n} {a}\n{' '.join(map(str, t))}\n"
