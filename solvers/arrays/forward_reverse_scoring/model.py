"""Model of forward_reverse_scoring: which of two competitors scores more, one solving the tasks
in the given order, the other in reverse, a task finished at minute T scoring max(0, p - c*T).

Reference: both competitors are followed minute total by minute total with exact integers.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 1, 55)
    c = r.int("c", 0, INT_MAX)
    p = [r.int("p[i]", INT_MIN, INT_MAX) for _ in range(n)]
    t = [r.int("t[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.end()
    return n, c, p, t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 55 if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 8), rng.randint(1, 55)])
    c = rng.choice([0, 1, 2, 6, INT_MAX, rng.randint(0, 10)])
    pp = rng.choice(
        [
            [50, 85, 250],
            [INT_MAX],
            [INT_MIN, INT_MAX, 0],
            [rng.randint(0, 300) for _ in range(3)],
            [rng.randint(INT_MIN, INT_MAX) for _ in range(3)],
        ]
    )
    tp = rng.choice(
        [
            [10, 15, 25],
            [1, 2],
            [INT_MAX],
            [INT_MIN, INT_MAX, 0],
            [0],
            [rng.randint(-5, 30) for _ in range(3)],
            [rng.randint(INT_MIN, INT_MAX) for _ in range(3)],
        ]
    )
    p = [rng.choice(pp) for _ in range(n)]
    t = [rng.choice(tp) for _ in range(n)]
    return f"{n} {c}\n{' '.join(map(str, p))}\n{' '.join(map(str, t))}\n"


def score(order, c, p, t):
    minute = total = 0
    for i in order:
        minute += t[i]
        total += max(0, p[i] - c * minute)
    return total


def reference(text):
    n, c, p, t = read(Reader(text))
    grubo = score(range(n), c, p, t)
    falkenrud = score(range(n - 1, -1, -1), c, p, t)
    return "Tie" if grubo == falkenrud else "Grubo" if grubo > falkenrud else "Falkenrud"


def small_space():
    """Every 1 or 2 tasks worth 0..3 points taking 0..2 minutes, with a decay of 0..2."""
    for n in (1, 2):
        for c in range(3):
            for p in itertools.product(range(4), repeat=n):
                for t in itertools.product(range(3), repeat=n):
                    yield f"{n} {c}\n{' '.join(map(str, p))}\n{' '.join(map(str, t))}\n"
