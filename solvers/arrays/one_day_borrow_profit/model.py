"""Model of one_day_borrow_profit: the best profit from borrowing a unit on one day, selling it
at that day's price, buying it back the next day and paying the fee c; 0 when no day gives a
positive profit.

Reference: every day but the last is tried as the borrowing day; the profit is that day's price
less the next day's and the fee.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 2, 1002)
    c = r.int("c", 0, INT_MAX)
    x = [r.int("x[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.end()
    return n, c, x


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 1002 if size == "max" else rng.choice([2, 2, 3, rng.randint(2, 8), rng.randint(2, 40)])
    c = rng.choice([0, 0, 1, 2, INT_MAX, rng.randint(0, 10)])
    pool = rng.choice(
        [
            [1, 2, 3],
            [INT_MIN, INT_MAX],
            [INT_MAX, INT_MIN, 0],
            [5, 10, 7, 3, 20],
            [rng.randint(INT_MIN, INT_MAX) for _ in range(3)],
        ]
    )
    x = [rng.choice(pool + [rng.randint(0, 30)]) for _ in range(n)]
    return f"{n} {c}\n{' '.join(map(str, x))}\n"


def reference(text):
    n, c, x = read(Reader(text))
    best = max(x[i] - x[i + 1] - c for i in range(n - 1))
    return str(best) if best > 0 else "0"


def small_space():
    """Every 2 or 3 prices in 0..3 with a fee of 0..2."""
    for n in (2, 3):
        for c in range(3):
            for x in itertools.product(range(4), repeat=n):
                yield f"{n} {c}\n{' '.join(map(str, x))}\n"
