"""Model of cyclic_step_position: the position reached from a after b steps around a cycle of
positions 1..n (b > 0 towards higher numbers, b < 0 towards lower ones).

Reference: walk the steps one at a time. A full turn of n steps returns to the start, so only
|b| mod n steps are walked; where even those are more than 10^6 (large instances only), the
position is (a - 1 + b) mod n + 1 with Python's floored modulo.
"""
from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
WALK = 10**6


def read(r):
    n = r.int("n", 1, INT_MAX)
    a = r.int("a", 1, n)
    b = r.int("b", INT_MIN, INT_MAX)
    r.end()
    return n, a, b


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, a, b = read(Reader(text))
    steps = abs(b) % n
    if steps > WALK:
        return f"{(a - 1 + b) % n + 1}"
    pos = a
    for _ in range(steps):
        if b > 0:
            pos = pos + 1 if pos < n else 1
        else:
            pos = n if pos == 1 else pos - 1
    return f"{pos}"


def generate(rng, size):
    if size == "max":
        n = rng.choice([INT_MAX, INT_MAX, rng.randint(1, INT_MAX)])
        a = rng.choice([1, n, rng.randint(1, n)])
        b = rng.choice([INT_MIN, INT_MAX, rng.randint(INT_MIN, INT_MAX)])
        return f"{n} {a} {b}\n"
    n = rng.choice([1, 2, 3, rng.randint(1, 10), rng.randint(1, 1000), rng.randint(1, INT_MAX)])
    a = rng.choice([1, n, rng.randint(1, n)])
    b = rng.choice(
        [
            0,
            1,
            -1,
            n,
            -n,
            n + 1,
            -n - 1,
            rng.randint(-30, 30),
            rng.randint(-3000, 3000),
            rng.randint(INT_MIN, INT_MAX),
        ]
    )
    b = max(INT_MIN, min(INT_MAX, b))
    return f"{n} {a} {b}\n"


def small_space():
    """Cycles of 1 to 6 positions, every start, b from -8 to 8."""
    return (f"{n} {a} {b}\n" for n in range(1, 7) for a in range(1, n + 1) for b in range(-8, 9))
