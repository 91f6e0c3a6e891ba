"""Model of next_number_with_eight: the smallest b >= 1 such that the decimal notation of a + b
contains the digit 8 (the sign is ignored).

Reference: b = 1, 2, ... tested on the decimal text of |a + b|, in unbounded integers.
"""
from suite.model_kit import Reader

LL_MIN, LL_MAX = -(2**63), 2**63 - 1


def read(r):
    a = r.int("a", LL_MIN, LL_MAX)
    r.end()
    return a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        a = rng.choice(
            [
                LL_MAX,
                LL_MIN,
                LL_MAX - rng.randint(0, 30),
                LL_MIN + rng.randint(0, 30),
                rng.randint(LL_MIN, LL_MAX),
            ]
        )
    else:
        a = rng.choice(
            [
                0,
                -1,
                1,
                7,
                8,
                -8,
                -9,
                18,
                -18,
                -19,
                79,
                -80,
                88,
                8888888888,
                rng.randint(-200, 200),
                rng.randint(-(10**6), 10**6),
            ]
        )
    return f"{a}\n"


def reference(text):
    a = read(Reader(text))
    b = 1
    while "8" not in str(abs(a + b)):
        b += 1
    return str(b)


def small_space():
    """a from -1000 to 1000."""
    return (f"{a}\n" for a in range(-1000, 1001))
