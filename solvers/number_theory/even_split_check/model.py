"""Model of even_split_check: is w the sum of two positive even integers?

The task is stated for 1 <= w <= 100; every other 32-bit w is answered "NO" as well.
Reference: try every split w = a + b with a, b positive and even.
"""
from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    w = r.int("w", INT_MIN, INT_MAX)
    r.end()
    return w


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([100, 99, INT_MAX, INT_MIN, 98])}\n"
    return f"{rng.choice([1, 2, 3, 4, 5, 6, 99, 100, 101, 102, 0, -2, -4, rng.randint(1, 100), rng.randint(INT_MIN, INT_MAX)])}\n"


def reference(text):
    w = read(Reader(text))
    if not 1 <= w <= 100:
        return "NO"
    split = any(a % 2 == 0 and (w - a) % 2 == 0 for a in range(2, w - 1))
    return "YES" if split else "NO"


def small_space():
    """w from -5 to 110: the task's 1 .. 100 and a few on either side."""
    return (f"{w}\n" for w in range(-5, 111))
