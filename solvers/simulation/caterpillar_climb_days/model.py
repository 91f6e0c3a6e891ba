"""Model of caterpillar_climb_days: a caterpillar at height h1 at 2 pm of day 0 climbs a cm an hour
from 10 am to 10 pm and slips b cm an hour from 10 pm to 10 am; after how many whole days does an
observer coming at 2 pm find it at the apple at height h2, or -1 if never?

Reference: follow the caterpillar hour by hour on day 0, then in twelve-hour stretches (its height
only rises during a day, so each day's best is at 10 pm); the answer is the first day whose
climb reaches h2. Each day gains at least 12 cm when a > b, so h2 <= 100000 is reached within
9000 days; a caterpillar still below it after 9000 days never gets there.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    h1 = r.int("h1", 1, 99999)
    h2 = r.int("h2", 2, 100000)
    r.require(h1 < h2, "the apple is not above the caterpillar")
    a = r.int("a", 1, 100000)
    b = r.int("b", 1, 100000)
    r.end()
    return h1, h2, a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            h1, h2 = 1, 100000
            a = rng.choice([2, 100000, 12000])
            b = rng.choice([a - 1, a, 1, 99999])
        else:
            h1 = rng.choice([1, rng.randint(1, 100), rng.randint(1, 100000)])
            a = rng.choice([1, 2, 5, rng.randint(1, 20), rng.randint(1, 100000)])
            b = rng.choice([1, a, a - 1, a + 1, rng.randint(1, 20), rng.randint(1, 100000)])
            h2 = rng.choice(
                [
                    h1 + 8 * a,
                    h1 + 8 * a + 1,
                    h1 + 8 * a - 1,
                    h1 + rng.randint(1, 300),
                    100000,
                    rng.randint(h1, 100000),
                ]
            )
        text = f"{h1} {h2}\n{a} {b}\n"
        if validate(text) is None:
            return text


def reference(text):
    h, h2, a, b = read(Reader(text))
    for _ in range(8):  # 2 pm to 10 pm of day 0
        h += a
        if h >= h2:
            return "0"
    for day in range(1, 9001):
        h -= 12 * b  # the night
        h += 12 * a  # 10 am to 10 pm
        if h >= h2:
            return str(day)
    return "-1"


def small_space():
    """Every climb with heights up to 12 and speeds up to 4."""
    for h1, h2 in itertools.combinations(range(1, 13), 2):
        for a in range(1, 5):
            for b in range(1, 5):
                yield f"{h1} {h2}\n{a} {b}\n"
