"""Model of no_equal_neighbours: can the values be reordered so that no two neighbours are
equal?

Reference: on small instances every distinct order of the values is tried; on large ones the
values are laid out most frequent first over the even positions and then the odd ones (the
standard construction), and the layout is checked for equal neighbours.
"""
import itertools

from collections import Counter
from itertools import permutations

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 1, 1002)
    a = [r.int("a[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 1002
        k = rng.choice([501, 502, 1002, 1, 300])
        a = [INT_MIN] * k + [
            rng.choice([INT_MAX, rng.randint(INT_MIN, INT_MAX)]) for _ in range(n - k)
        ]
        rng.shuffle(a)
        return f"{n}\n{' '.join(map(str, a))}\n"
    n = rng.choice([1, 2, 3, 4, 5, rng.randint(1, 7), rng.randint(1, 8)])
    pool = rng.choice([[7], [1, 2], [1, 1, 2], [INT_MIN, INT_MAX], [1, 2, 3]])
    a = [rng.choice(pool) for _ in range(n)]
    return f"{n}\n{' '.join(map(str, a))}\n"


def no_equal(order):
    return all(order[i] != order[i + 1] for i in range(len(order) - 1))


def reference(text):
    n, a = read(Reader(text))
    if n <= 8:
        return "YES" if any(no_equal(p) for p in set(permutations(a))) else "NO"
    layout = [v for v, k in Counter(a).most_common() for _ in range(k)]
    spots = list(range(0, n, 2)) + list(range(1, n, 2))
    placed = [None] * n
    for v, i in zip(layout, spots):
        placed[i] = v
    return "YES" if no_equal(placed) else "NO"


def small_space():
    """Every 1 to 5 values in 1..3."""
    for n in range(1, 6):
        for a in itertools.product(range(1, 4), repeat=n):
            yield f"{n}\n{' '.join(map(str, a))}\n"
