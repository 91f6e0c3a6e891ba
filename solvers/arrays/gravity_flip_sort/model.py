"""Model of gravity_flip_sort: the column heights after gravity turns to pull to the right,
that is the heights in ascending order.

Reference: Python's sorted(); output blank-separated with a newline after the last height.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1

UNREACHED = {"n max": "2^31-1 heights in the input (gigabytes)"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    h = [r.int("h[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.end()
    return n, h


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 20000
        h = [rng.choice([INT_MIN, INT_MAX, rng.randint(INT_MIN, INT_MAX)]) for _ in range(n)]
        return f"{n}\n{' '.join(map(str, h))}\n"
    n = rng.choice([1, 1, 2, 3, rng.randint(1, 10), rng.randint(1, 40)])
    pool = rng.choice(
        [[1], [3, 2, 1, 2], [INT_MIN, INT_MAX, 0], [rng.randint(-5, 5) for _ in range(3)]]
    )
    h = [rng.choice(pool) for _ in range(n)]
    return f"{n}\n{' '.join(map(str, h))}\n"


def reference(text):
    n, h = read(Reader(text))
    return " ".join(map(str, sorted(h))) + "\n"


def small_space():
    """Every 1 to 4 columns of heights 1..4."""
    for n in range(1, 5):
        for h in itertools.product(range(1, 5), repeat=n):
            yield f"{n}\n{' '.join(map(str, h))}\n"
