"""Model of zero_free_sum_check: does a + b = c still hold once every digit 0 is deleted from the
decimal forms of a, b and c = a + b?

Reference: delete the zeros from the decimal strings and compare the sums.
"""
from suite.model_kit import Reader

LIMIT = 10**18


def read(r):
    a = r.int("a", 1)
    b = r.int("b", 1)
    r.require(a + b < LIMIT, "a + b is not below 10^18")
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def shorten(v):
    return int(str(v).replace("0", ""))


def reference(text):
    a, b = read(Reader(text))
    return "YES" if shorten(a) + shorten(b) == shorten(a + b) else "NO"


def generate(rng, size):
    if size == "max":
        a = rng.choice([LIMIT - 2, 10**17, 5 * 10**17, rng.randint(1, LIMIT - 2)])
        b = rng.choice([LIMIT - 1 - a, 1, rng.randint(1, LIMIT - 1 - a)])
        return f"{a} {b}\n"
    digits = rng.choice(["0123456789", "01", "0123", "05"])

    def num():
        return int(
            rng.choice(digits[1:]) + "".join(rng.choice(digits) for _ in range(rng.randint(0, 11)))
        )

    a, b = num(), num()
    if rng.random() < 0.15:
        a, b = rng.choice([(101, 102), (105, 106), (10**9, 10**9), (1, 1), (5, 5), (1, 9)])
    return f"{a} {b}\n"


def small_space():
    """a and b from 1 to 45."""
    return (f"{a} {b}\n" for a in range(1, 46) for b in range(1, 46))
