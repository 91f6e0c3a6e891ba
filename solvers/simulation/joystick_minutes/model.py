"""Model of joystick_minutes: the longest game with two joysticks sharing one charger, the charged
one gaining 1 percent a minute and the other losing 2; a minute is played while both are charged
at its start, and it still counts when a joystick ends it at 0.

Reference: search every charging plan (memoised over the pair of charges): a minute may charge
either joystick as long as the other one has at least 2 percent to lose (a joystick at 1 percent
left uncharged would go below zero, so with both at 1 no minute can be played).
"""
from functools import lru_cache

from suite.model_kit import Reader


def read(r):
    a1 = r.int("a1", 1, 100)
    a2 = r.int("a2", 1, 100)
    r.end()
    return a1, a2


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([100, 99])} {rng.choice([100, 99, 1])}\n"
    pick = lambda: rng.choice([1, 1, 2, 3, 4, 5, 100, rng.randint(1, 100)])
    return f"{pick()} {pick()}\n"


@lru_cache(maxsize=None)
def longest(a, b):
    if a <= 0 or b <= 0:
        return 0
    best = 0
    if b >= 2:
        best = max(best, 1 + longest(a + 1, b - 2))
    if a >= 2:
        best = max(best, 1 + longest(a - 2, b + 1))
    return best


def reference(text):
    a1, a2 = read(Reader(text))
    return str(longest(a1, a2))


def small_space():
    """Every pair of charges up to 40 percent."""
    for a1 in range(1, 41):
        for a2 in range(1, 41):
            yield f"{a1} {a2}\n"
