"""Model of euclid_move_string: the moves of the subtractive Euclid chain from (x, y) to (1, 1),
whose next move would reach (1, 0) or (0, 1): runs of "<count>A" (y taken from x) and "<count>B"
(x taken from y); "Impossible" when x and y share a divisor above 1; (1, 1) itself is "0B".

Reference: for x + y <= 10^4, one subtraction at a time (the smaller number from the larger), the
moves then counted in runs. For larger numbers each run is taken at once: the larger number keeps
losing the smaller while it is still larger, ceil(larger / smaller) - 1 times.
"""
import math

from suite.model_kit import Reader

LL_MAX = 2**63 - 1


def read(r):
    x = r.int("x", 1, LL_MAX)
    y = r.int("y", 1, LL_MAX)
    r.end()
    return x, y


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        fib = [1, 1]
        while fib[-1] <= LL_MAX:
            fib.append(fib[-1] + fib[-2])
        pairs = [
            (LL_MAX, LL_MAX - 1),
            (1, LL_MAX),
            (LL_MAX, 1),
            (fib[-2], fib[-3]),
            (fib[-3], fib[-2]),
            (LL_MAX, LL_MAX),
            (rng.randint(1, LL_MAX), rng.randint(1, LL_MAX)),
        ]
        x, y = rng.choice(pairs)
    else:
        x, y = (rng.choice([1, 2, 3, rng.randint(1, 40), rng.randint(1, 400)]) for _ in range(2))
    return f"{x} {y}\n"


def reference(text):
    x, y = read(Reader(text))
    if math.gcd(x, y) >= 2:
        return "Impossible"
    if (x, y) == (1, 1):
        return "0B"
    runs = []  # [letter, count]
    while (x, y) != (1, 1):
        if x + y <= 10**4:
            letter = "A" if x > y else "B"
            x, y, count = (x - y, y, 1) if x > y else (x, y - x, 1)
        elif x > y:
            letter, count = "A", -(-x // y) - 1
            x -= count * y
        else:
            letter, count = "B", -(-y // x) - 1
            y -= count * x
        if runs and runs[-1][0] == letter:
            runs[-1][1] += count
        else:
            runs.append([letter, count])
    return "".join(f"{count}{letter}" for letter, count in runs)


def small_space():
    """x and y from 1 to 45."""
    return (f"{x} {y}\n" for x in range(1, 46) for y in range(1, 46))
