"""Model of fewest_strides: the fewest moves of length 1 to 5 that cover exactly x units.

Reference: for x <= 10^4, the fewest moves to every distance 0..x, each reached by one move of
length 1..5 from a shorter distance. For a larger x: k moves cover exactly the distances k..5k, so
the answer is the least k with 5k >= x.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    x = r.int("x", 1, INT_MAX)
    r.end()
    return x


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        x = rng.choice([INT_MAX, INT_MAX - rng.randint(0, 9), rng.randint(1, INT_MAX)])
    else:
        x = rng.choice([1, 2, 4, 5, 6, 9, 10, 11, rng.randint(1, 100), rng.randint(1, 10**4)])
    return f"{x}\n"


def reference(text):
    x = read(Reader(text))
    if x <= 10**4:
        fewest = [0] + [None] * x
        for d in range(1, x + 1):
            fewest[d] = 1 + min(fewest[d - s] for s in range(1, 6) if s <= d)
        return str(fewest[x])
    k = 1
    while 5 * k < x:
        k = max(k + 1, x // 5)
    return str(k)


def small_space():
    """x from 1 to 2000."""
    return (f"{x}\n" for x in range(1, 2001))
