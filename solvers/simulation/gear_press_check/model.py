"""Model of gear_press_check: a press turns odd-numbered gears one step forward and even-numbered
gears one step back (modulo n); can some number of presses make the gears show 0, 1, ..., n - 1?

Reference: press the button n times one press at a time (the gears repeat after n presses),
looking at the gears before each press.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 1000)
    gears = [r.int("a", 0, n - 1) for _ in range(n)]
    r.end()
    return n, gears


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 1000 if size == "max" else rng.choice([1, 2, 3, 4, 5, 6, rng.randint(1, 20)])
    k = rng.randint(0, n - 1)
    gears = [(i - k) % n if i % 2 == 1 else (i + k) % n for i in range(n)]
    if rng.random() < 0.5:
        for _ in range(rng.choice([1, 1, 2, n])):
            gears[rng.randint(0, n - 1)] = rng.choice([0, n - 1, rng.randint(0, n - 1)])
    return f"{n}\n" + " ".join(map(str, gears)) + "\n"


def reference(text):
    n, gears = read(Reader(text))
    target = list(range(n))
    for _ in range(n):
        if gears == target:
            return "Yes\n"
        gears = [(g + 1) % n if i % 2 == 0 else (g - 1) % n for i, g in enumerate(gears)]
    return "No\n"


def small_space():
    """Every row of at most five gears."""
    for n in range(1, 6):
        for gears in itertools.product(range(n), repeat=n):
            yield f"{n}\n" + " ".join(map(str, gears)) + "\n"
