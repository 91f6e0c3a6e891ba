"""Model of circle_line_distance: the shorter of the two ways around a ring of n stations
between stations s and t (c_i joins station i to i + 1, c_n joins n to 1).

Reference: a walk from s to t forwards (s, s+1, ..., wrapping from n to 1) and a walk backwards,
adding the distances passed; the smaller total is printed.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 3, 105)
    c = [None] + [r.int("c[i]", INT_MIN, INT_MAX) for _ in range(n)]
    s = r.int("s", 1, n)
    t = r.int("t", 1, n)
    r.end()
    return n, c, s, t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 105 if size == "max" else rng.choice([3, 3, 4, rng.randint(3, 8), rng.randint(3, 105)])
    pool = rng.choice(
        [
            [1],
            [0, 1, 2, 9],
            [INT_MAX],
            [INT_MIN],
            [INT_MIN, INT_MAX, 0],
            [rng.randint(INT_MIN, INT_MAX) for _ in range(3)],
            [rng.randint(1, 100) for _ in range(3)],
        ]
    )
    c = [rng.choice(pool) for _ in range(n)]
    s = rng.choice([1, n, rng.randint(1, n)])
    t = rng.choice([1, n, s, rng.randint(1, n)])
    return f"{n}\n{' '.join(map(str, c))}\n{s} {t}\n"


def reference(text):
    n, c, s, t = read(Reader(text))
    if s == t:
        return "0\n"
    forward, at = 0, s
    while at != t:
        forward += c[at]
        at = at % n + 1
    backward, at = 0, s
    while at != t:
        at = (at - 2) % n + 1  # the station before
        backward += c[at]
    return f"{min(forward, backward)}\n"


def small_space():
    """Every ring of 3 stations with distances -1..2 and of 4 with distances 0..2, every s and t."""
    for n, values in ((3, range(-1, 3)), (4, range(0, 3))):
        for c in itertools.product(values, repeat=n):
            for s, t in itertools.product(range(1, n + 1), repeat=2):
                yield f"{n}\n{' '.join(map(str, c))}\n{s} {t}\n"
