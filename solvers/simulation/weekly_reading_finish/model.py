"""Model of weekly_reading_finish: on which weekday (1 = Monday .. 7 = Sunday) is an n-page book
finished, read from a Monday with a fixed number of pages each weekday?

Reference: read the book one page at a time, day after day, and report the day of the last page.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 1000)
    week = [r.int("pages", 0, 1000) for _ in range(7)]
    r.require(any(week), "no pages in the whole week")
    r.end()
    return n, week


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = (
        rng.choice([1000, 999])
        if size == "max"
        else rng.choice([1, 2, 7, 8, 1000, rng.randint(1, 60), rng.randint(1, 1000)])
    )
    week = [
        rng.choice([0, 0, 1, 2, 1000, rng.randint(0, 20), rng.randint(0, 1000)]) for _ in range(7)
    ]
    if not any(week):
        week[rng.randint(0, 6)] = rng.choice([1, 1000])
    return f"{n}\n" + " ".join(map(str, week)) + "\n"


def reference(text):
    n, week = read(Reader(text))
    day = 0
    while True:
        for _ in range(week[day]):
            n -= 1
            if n == 0:
                return str(day + 1)
        day = (day + 1) % 7


def small_space():
    """Every book of at most five pages with a week of zero- and one-page days."""
    for n in range(1, 6):
        for week in itertools.product("01", repeat=7):
            if "1" in week:
                yield f"{n}\n" + " ".join(week) + "\n"
