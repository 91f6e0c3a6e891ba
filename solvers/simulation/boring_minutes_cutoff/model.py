"""Model of boring_minutes_cutoff: how many minutes of a 90-minute game does a viewer watch who
switches off at the end of the fifteenth boring minute in a row?

Reference: watch the game minute by minute, counting the boring minutes in a row.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 90)
    minutes = [r.int("t", 1, 90) for _ in range(n)]
    r.require(all(x < y for x, y in zip(minutes, minutes[1:])), "minutes not increasing")
    r.end()
    return minutes


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        minutes = list(range(1, 91))
    else:
        step = rng.choice([1, 5, 14, 15, 16, 20])
        minutes, t = [], 0
        while True:
            t += rng.choice([step, step, rng.randint(1, 30), 15, 16])
            if t > 90 or (minutes and rng.random() < 0.05):
                break
            minutes.append(t)
        if not minutes:
            minutes = [rng.choice([1, 15, 16, 90, 75])]
    return f"{len(minutes)}\n" + " ".join(map(str, minutes)) + "\n"


def reference(text):
    interesting = set(read(Reader(text)))
    boring = 0
    for minute in range(1, 91):
        boring = 0 if minute in interesting else boring + 1
        if boring == 15:
            return f"{minute}\n"
    return "90\n"


def small_space():
    """Every game with one or two interesting minutes."""
    for n in (1, 2):
        for minutes in itertools.combinations(range(1, 91), n):
            yield f"{n}\n" + " ".join(map(str, minutes)) + "\n"
