"""Model of second_smallest_value: the smallest value strictly greater than the minimum, or "NO".

Reference: the sorted set of distinct values; its second element, if there is one.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1

UNREACHED = {"n max": "a count of 2^31-1 needs that many values in the input (gigabytes)"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    a = [r.int("a[i]", INT_MIN, 100) for _ in range(n)]
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 30000
        lo = rng.choice([INT_MIN, -5, 99])
        a = [rng.choice([lo, 100, rng.randint(lo, 100)]) for _ in range(n)]
        return f"{n}\n{' '.join(map(str, a))}\n"
    n = rng.choice([1, 1, 2, 2, 3, rng.randint(1, 8), rng.randint(1, 30)])
    pool = rng.choice(
        [
            [100],
            [99, 100],
            [INT_MIN, INT_MIN + 1],
            [INT_MIN, 100],
            [-4, 1, 2],
            [rng.randint(-10, 100) for _ in range(3)],
            [rng.randint(INT_MIN, 100) for _ in range(4)],
        ]
    )
    a = [rng.choice(pool) for _ in range(n)]
    return f"{n}\n{' '.join(map(str, a))}\n"


def reference(text):
    n, a = read(Reader(text))
    d = sorted(set(a))
    return str(d[1]) if len(d) > 1 else "NO"


def small_space():
    """Every 1 to 4 values in -1..2."""
    for n in range(1, 5):
        for a in itertools.product(range(-1, 3), repeat=n):
            yield f"{n}\n{' '.join(map(str, a))}\n"
