"""Model of smallest_unpayable_sum: with banknotes of n distinct values, each without limit, the
smallest positive sum that cannot be paid exactly, or -1 when every sum can.

Values of 0 or below are accepted as input but are no banknotes: they pay nothing.
Reference: the sums 1..50 that the positive notes can pay, grown by adding one note at a time; the
first one unpaid is the answer. When all of 1..50 are paid, 1 is paid, which only a note of 1
does, and then every sum is: -1.
n = 2^31-1 values cannot be given to the solver as a case (a table of 2^31 values).
"""
from itertools import permutations

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


UNREACHED = {"n max": "an input of 2^31-1 distinct values, some 20 GB of text"}


def read(r):
    n = r.int("n", 0, INT_MAX)
    values = [r.int("value", INT_MIN, INT_MAX) for _ in range(n)]
    r.require(len(set(values)) == n, "values are not distinct")
    r.end()
    return values


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 20000
        values = set(rng.sample([INT_MIN, INT_MAX, 1, 2, 0, -1], rng.randint(1, 6)))
        while len(values) < n:
            values.add(rng.randint(INT_MIN, INT_MAX))
    else:
        n = rng.choice([0, 1, 2, rng.randint(1, 6)])
        values = set()
        while len(values) < n:
            values.add(rng.choice([1, 2, 3, 0, -1, INT_MIN, INT_MAX, rng.randint(-5, 20)]))
    values = list(values)
    rng.shuffle(values)
    return f"{n}\n" + " ".join(map(str, values)) + "\n"


def reference(text):
    notes = {v for v in read(Reader(text)) if 0 < v <= 50}  # larger notes pay no sum up to 50
    paid = {0}
    for total in range(1, 51):
        if any(total - v in paid for v in notes if v <= total):
            paid.add(total)
        else:
            return str(total)
    return "-1"


def small_space():
    """Up to three distinct values from -1 to 3."""
    return (
        f"{n}\n" + " ".join(map(str, values)) + "\n"
        for n in range(4)
        for values in permutations(range(-1, 4), n)
    )
