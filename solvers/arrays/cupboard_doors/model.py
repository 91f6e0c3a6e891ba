"""Model of cupboard_doors: the fewest single-door changes after which all left doors share one
state and all right doors share one state (0 closed, any other value open).

Reference: the four target combinations (left closed or open, right closed or open) are each
costed by counting the doors that differ from the target, and the cheapest is taken.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1

UNREACHED = {"n max": "2^31-1 cupboards in the input (gigabytes)"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    doors = []
    for _ in range(n):
        left = r.int("left", INT_MIN, INT_MAX)
        doors.append((left, r.int("right", INT_MIN, INT_MAX)))
    r.end()
    return n, doors


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 20000
        pool = [0, 1, INT_MIN, INT_MAX, -1]
    else:
        n = rng.choice([1, 1, 2, 3, rng.randint(1, 8), rng.randint(1, 30)])
        pool = rng.choice([[0], [1], [0, 1], [0, 1, INT_MIN, INT_MAX, -1, 2]])
    doors = [(rng.choice(pool), rng.choice(pool)) for _ in range(n)]
    return f"{n}\n" + "".join(f"{a} {b}\n" for a, b in doors)


def reference(text):
    n, doors = read(Reader(text))
    best = None
    for want_left in (False, True):
        for want_right in (False, True):
            cost = sum((bool(a) != want_left) + (bool(b) != want_right) for a, b in doors)
            best = cost if best is None else min(best, cost)
    return str(best)


def small_space():
    """Every row of 1 to 3 cupboards whose doors read -1, 0 or 1 (any non-zero is open)."""
    for n in range(1, 4):
        for d in itertools.product(range(-1, 2), repeat=2 * n):
            yield f"{n}\n" + "".join(f"{d[2 * i]} {d[2 * i + 1]}\n" for i in range(n))
