"""Model of decreasing_test_array: the test array n, n - 1, ..., 1 for a sorting routine, or -1
for n = 1 and 2, where no test exists.

Reference: the values from n down to 1.
"""
from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 50)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    return f"{50 if size == 'max' else rng.randint(1, 50)}\n"


def reference(text):
    n = read(Reader(text))
    return "-1\n" if n <= 2 else "".join(f"{v} " for v in range(n, 0, -1)) + "\n"
