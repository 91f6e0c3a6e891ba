"""Model of workout_muscle: which muscle a cyclic workout trains most (exercises train chest,
biceps and back in turn); valid input has a single largest total.

Reference: the exercises are walked in order, naming each one's muscle in the cycle, and the
repetitions added to that muscle; the muscle with the largest total is named.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
MUSCLES = ("chest", "biceps", "back")


def totals(a):
    t = {m: 0 for m in MUSCLES}
    for i, x in enumerate(a):
        t[MUSCLES[i % 3]] += x
    return t


def read(r):
    n = r.int("n", 1, 30)
    a = [r.int("a[i]", INT_MIN, INT_MAX) for _ in range(n)]
    t = sorted(totals(a).values())
    r.require(t[2] > t[1], "no single largest total")
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        n = 30 if size == "max" else rng.choice([1, 2, 3, 4, 5, rng.randint(1, 30)])
        pool = rng.choice(
            [
                [INT_MIN, INT_MAX],
                [0, 1],
                [1, 2, 3],
                [INT_MAX],
                [INT_MIN],
                [rng.randint(INT_MIN, INT_MAX) for _ in range(3)],
            ]
        )
        a = [rng.choice(pool + [rng.randint(-10, 10)]) for _ in range(n)]
        text = f"{n}\n{' '.join(map(str, a))}\n"
        if validate(text) is None:
            return text


def reference(text):
    n, a = read(Reader(text))
    t = totals(a)
    return max(MUSCLES, key=lambda m: t[m])


def small_space():
    """Every workout of 1 to 5 exercises of 0..2 repetitions with a single largest total."""
    for n in range(1, 6):
        for a in itertools.product(range(3), repeat=n):
            text = f"{n}\n{' '.join(map(str, a))}\n"
            if validate(text) is None:
                yield text
