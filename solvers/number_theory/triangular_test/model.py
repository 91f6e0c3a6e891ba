"""Model of triangular_test: is n = j(j + 1)/2 for some positive integer j?

Reference: add 1, 2, 3, ... until the sum reaches or passes n.
"""
from suite.model_kit import Reader

N_MAX = 126253


def read(r):
    n = r.int("n", 1, N_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n = read(Reader(text))
    total, j = 0, 0
    while total < n:
        j += 1
        total += j
    return "YES" if total == n else "NO"


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([N_MAX, N_MAX - 1, 125751])}\n"
    tri = [j * (j + 1) // 2 for j in range(1, 503)]
    t = rng.choice(tri)
    n = rng.choice([1, 2, 3, 4, 496, 500, t, t + 1, t - 1, rng.randint(1, N_MAX)])
    return f"{max(1, min(N_MAX, n))}\n"


def small_space():
    """n from 1 to 2000."""
    return (f"{n}\n" for n in range(1, 2001))
