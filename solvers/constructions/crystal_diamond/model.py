"""Model of crystal_diamond: an n x n square (n odd) with a diamond of D cells touching the middle
of every side, * elsewhere.

Reference: a cell is D exactly when its taxicab distance from the centre is at most n / 2.
"""
from suite.model_kit import Reader


def read(r):
    n = r.int("n", 3, 101)
    r.require(n % 2 == 1, "n is even")
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return "101\n"
    return f"{rng.choice([3, 5, 7, 99, 101, 2 * rng.randint(1, 50) + 1])}\n"


def reference(text):
    n = read(Reader(text))
    h = n // 2
    return "".join(
        "".join("D" if abs(i - h) + abs(j - h) <= h else "*" for j in range(n)) + "\n"
        for i in range(n)
    )
