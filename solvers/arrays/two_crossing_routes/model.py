"""Model of two_crossing_routes: the cheapest pair of different routes from the last house of
row 2 to the first house of row 1 and back, each crossing the avenue exactly once.

Reference: the route crossing at column i is walked: along row 2 from column n down to i, across
the avenue at i, along row 1 from i down to 1, adding the waits passed; every pair of different
crossing columns (one for each way) is tried and the cheapest sum printed.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 2, 100)
    a1 = [None] + [r.int("a1[j]", INT_MIN, INT_MAX) for _ in range(n - 1)]  # columns j to j+1
    a2 = [None] + [r.int("a2[j]", INT_MIN, INT_MAX) for _ in range(n - 1)]
    b = [None] + [r.int("b[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.end()
    return n, a1, a2, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([2, 2, 3, 4, rng.randint(2, 10), rng.randint(2, 100)])
    pool = rng.choice(
        [
            [1, 2, 3],
            [1],
            [INT_MIN, INT_MAX],
            [INT_MAX],
            [INT_MIN],
            [0, INT_MIN, INT_MAX],
            [rng.randint(INT_MIN, INT_MAX) for _ in range(3)],
        ]
    )
    row = lambda k: " ".join(str(rng.choice(pool)) for _ in range(k))
    return f"{n}\n{row(n - 1)}\n{row(n - 1)}\n{row(n)}\n"


def route(n, a1, a2, b, i):
    cost, col = 0, n
    while col > i:  # row 2, from column n down to i
        cost += a2[col - 1]
        col -= 1
    cost += b[i]  # across the avenue
    while col > 1:  # row 1, from column i down to 1
        cost += a1[col - 1]
        col -= 1
    return cost


def reference(text):
    n, a1, a2, b = read(Reader(text))
    d = [None] + [route(n, a1, a2, b, i) for i in range(1, n + 1)]
    return str(min(d[i] + d[j] for i in range(1, n + 1) for j in range(1, n + 1) if i != j))


def small_space():
    """Every street of 2 columns with waits in -1..2 and of 3 columns with waits 0..1."""
    for n, values in ((2, range(-1, 3)), (3, range(2))):
        for w in itertools.product(values, repeat=3 * n - 2):
            a1, a2, b = w[: n - 1], w[n - 1 : 2 * n - 2], w[2 * n - 2 :]
            yield f"{n}\n{' '.join(map(str, a1))}\n{' '.join(map(str, a2))}\n{' '.join(map(str, b))}\n"
