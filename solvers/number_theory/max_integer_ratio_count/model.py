"""Model of max_integer_ratio_count: over all pairs (a_i, b_j) with b_j / a_i an integer, how many
reach the largest such ratio.

Reference: list the integer ratios of all pairs, take the largest, count it.
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, 52)
    a = [r.int("a[i]", 1, INT_MAX) for _ in range(n)]
    m = r.int("m", 1, 52)
    b = [r.int("b[j]", 1, INT_MAX) for _ in range(m)]
    r.require(any(y % x == 0 for x in a for y in b), "no pair has an integer ratio")
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def reference(text):
    a, b = read(Reader(text))
    ratios = [y // x for x in a for y in b if y % x == 0]
    return str(ratios.count(max(ratios)))


def generate(rng, size):
    while True:
        if size == "max":
            n = m = 52
            a = [rng.choice([1, 2, INT_MAX, rng.randint(1, 10)]) for _ in range(n)]
            b = [
                rng.choice([INT_MAX, 2 * rng.randint(1, 10**9), rng.randint(1, INT_MAX)])
                for _ in range(m)
            ]
        else:
            n, m = rng.choice([1, 2, 3, rng.randint(1, 8)]), rng.choice(
                [1, 2, 3, rng.randint(1, 8)]
            )
            top = rng.choice([5, 20, 100])
            a = [rng.randint(1, top) for _ in range(n)]
            b = [rng.randint(1, top * 3) for _ in range(m)]
            if rng.random() < 0.3:
                b[rng.randrange(m)] = a[rng.randrange(n)] * rng.randint(1, 5)
        text = f"{n}\n{' '.join(map(str, a))}\n{m}\n{' '.join(map(str, b))}\n"
        if validate(text) is None:
            return text


def small_space():
    """One or two values from 1 to 4 in each list, where some pair has an integer ratio."""
    lists = [v for n in (1, 2) for v in product(range(1, 5), repeat=n)]
    return (
        f"{len(a)}\n{' '.join(map(str, a))}\n{len(b)}\n{' '.join(map(str, b))}\n"
        for a in lists
        for b in lists
        if any(y % x == 0 for x in a for y in b)
    )
