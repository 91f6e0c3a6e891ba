"""Model of good_matrix_sum: the sum of the elements of an odd square matrix that lie on either
diagonal, the middle row or the middle column, each counted once.

Reference: collect the set of good cells, then add up the elements of those cells.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 101)
    r.require(n % 2 == 1, "n is even")
    a = [[r.int("a", 0, 100) for _ in range(n)] for _ in range(n)]
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 101 if size == "max" else rng.choice([1, 3, 5, 7, 2 * rng.randint(0, 10) + 1])
    kind = rng.random()
    rows = []
    for _ in range(n):
        if kind < 0.2:
            rows.append([100] * n)
        else:
            rows.append([rng.choice([0, 100, rng.randint(0, 100)]) for _ in range(n)])
    return f"{n}\n" + "".join(" ".join(map(str, row)) + "\n" for row in rows)


def reference(text):
    n, a = read(Reader(text))
    mid = n // 2
    good = set()
    for i in range(n):
        good |= {(i, i), (i, n - 1 - i), (mid, i), (i, mid)}
    return f"{sum(a[i][j] for i, j in good)}\n"


def small_space():
    """Every 1 x 1 matrix, and every 3 x 3 matrix of zeros and ones."""
    for v in range(101):
        yield f"1\n{v}\n"
    for cells in itertools.product("01", repeat=9):
        yield "3\n" + "".join(" ".join(cells[3 * r : 3 * r + 3]) + "\n" for r in range(3))
