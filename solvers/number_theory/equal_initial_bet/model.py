"""Model of equal_initial_bet: five players started with the same positive number of coins and
only passed coins among themselves; from their final counts, that starting number, or -1.

Reference: passing keeps the total, so a start s fits when 5s equals the total; try every s from
1 up to the total while it is at most 10^5, else the total divided by 5 when it divides evenly.
"""
from itertools import product

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    counts = [r.int(f"c{i}", INT_MIN, INT_MAX) for i in range(1, 6)]
    r.end()
    return counts


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        counts = [
            rng.choice([INT_MAX, INT_MIN, 0, rng.randint(INT_MIN, INT_MAX)]) for _ in range(5)
        ]
    else:
        counts = [rng.choice([0, 0, 1, 2, 5, -1, rng.randint(-3, 20)]) for _ in range(5)]
    return " ".join(map(str, counts)) + "\n"


def reference(text):
    total = sum(read(Reader(text)))
    if total <= 10**5:
        fits = [s for s in range(1, total + 1) if 5 * s == total]
    else:
        fits = [total // 5] if total % 5 == 0 else []
    return f"{fits[0]}\n" if fits else "-1\n"


def small_space():
    """Five counts from -1 to 2."""
    return (" ".join(map(str, counts)) + "\n" for counts in product(range(-1, 3), repeat=5))
