"""Model of chip_circle_remainder: m chips go round a circle of n people, person i taking i chips
each lap, until the next person is due more than remain; how many chips are left?

Reference: hand the chips out person by person, lap after lap, until someone is short.
"""
from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 50)
    m = r.int("m", 1, 10000)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"50 {rng.choice([10000, 9999, 1274, 1275])}\n"
    n = rng.choice([1, 2, 3, 4, 50, rng.randint(1, 50)])
    lap = n * (n + 1) // 2
    m = rng.choice(
        [
            1,
            2,
            lap,
            lap - 1,
            lap + 1,
            2 * lap,
            10000,
            rng.randint(1, 10000),
            rng.randint(1, 3 * lap),
        ]
    )
    return f"{n} {min(max(m, 1), 10000)}\n"


def reference(text):
    n, m = read(Reader(text))
    person = 1
    while m >= person:
        m -= person
        person = person % n + 1
    return f"{m}\n"


def small_space():
    """Every circle of at most 20 people with at most 100 chips."""
    for n in range(1, 21):
        for m in range(1, 101):
            yield f"{n} {m}\n"
