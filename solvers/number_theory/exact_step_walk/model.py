"""Model of exact_step_walk: whether exactly s unit steps along grid lines can lead from (0, 0) to
(a, b).

Reference: the set of points reachable in exactly s steps, grown one step at a time, while s <= 20.
For a larger s: s must reach |a| + |b| and exceed it by an even number (each extra pair of steps
goes and comes back; each step changes the parity of x + y).
"""
from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    a = r.int("a", INT_MIN, INT_MAX)
    b = r.int("b", INT_MIN, INT_MAX)
    s = r.int("s", 1, INT_MAX)
    r.end()
    return a, b, s


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        a, b = (rng.choice([INT_MIN, INT_MAX, 0, rng.randint(INT_MIN, INT_MAX)]) for _ in range(2))
        d = abs(a) + abs(b)
        s = rng.choice(
            [
                INT_MAX,
                INT_MAX - 1,
                min(INT_MAX, d),
                max(1, min(INT_MAX, d - 1)),
                rng.randint(1, INT_MAX),
            ]
        )
    else:
        a, b = (rng.choice([0, 1, -1, rng.randint(-8, 8)]) for _ in range(2))
        d = abs(a) + abs(b)
        s = rng.choice([1, 2, max(1, d), d + 1, d + 2, max(1, d - 1), rng.randint(1, 20)])
    return f"{a} {b} {s}\n"


def reference(text):
    a, b, s = read(Reader(text))
    if s <= 20:
        points = {(0, 0)}
        for _ in range(s):
            points = {
                (x + dx, y + dy) for x, y in points for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
            }
        return "Yes" if (a, b) in points else "No"
    d = abs(a) + abs(b)
    return "Yes" if s >= d and (s - d) % 2 == 0 else "No"


def small_space():
    """a and b from -4 to 4, s from 1 to 12."""
    return (f"{a} {b} {s}\n" for a in range(-4, 5) for b in range(-4, 5) for s in range(1, 13))
