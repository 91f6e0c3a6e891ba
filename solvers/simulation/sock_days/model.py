"""Model of sock_days: how many consecutive days have clean socks, starting with n pairs, when a
pair is worn and thrown away each day and a new pair is bought every m-th evening?

Reference: live the days one by one: in the morning take a pair (stop if none is left), in the
evening throw it away and, on days m, 2m, ..., buy one.
"""
from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 100)
    m = r.int("m", 2, 100)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"100 {rng.choice([2, 100, 99])}\n"
    return f"{rng.choice([1, 2, 3, 9, 100, rng.randint(1, 100)])} {rng.choice([2, 3, 100, rng.randint(2, 100)])}\n"


def reference(text):
    pairs, m = read(Reader(text))
    day = 0
    while pairs > 0:
        day += 1
        pairs -= 1  # worn today, thrown away tonight
        if day % m == 0:
            pairs += 1  # bought this evening
    return str(day)


def small_space():
    """Every count of at most 20 pairs with every m."""
    for n in range(1, 21):
        for m in range(2, 101):
            yield f"{n} {m}\n"
