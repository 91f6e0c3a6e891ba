"""Model of second_card_count: how many cards of the remaining pack bring a hand whose first card
is worth 10 to exactly n points (four cards each of 2..9, four aces worth 1 or 11, fifteen 10s).

Reference: go through the pack card by card and count those with a worth w where 10 + w = n.
"""
from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
PACK = [(v,) for v in range(2, 10) for _ in range(4)] + [(1, 11)] * 4 + [(10,)] * 15


def read(r):
    n = r.int("n", INT_MIN, INT_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n = read(Reader(text))
    return str(sum(1 for worths in PACK if any(10 + w == n for w in worths)))


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([INT_MIN, INT_MAX, 21])}\n"
    return f"{rng.choice([rng.randint(5, 26), rng.randint(5, 26), 10, 11, 20, 21, 22, 0, -1, INT_MIN, INT_MAX, rng.randint(INT_MIN, INT_MAX)])}\n"


def small_space():
    """n from -5 to 40."""
    return (f"{n}\n" for n in range(-5, 41))
