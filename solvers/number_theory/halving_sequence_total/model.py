"""Model of halving_sequence_total: the sum of p * (y / 2), the half exact, over y = x, x // 2,
x // 4, ... while y > 0, where n words give x's bits lowest first ("half" a 0, any other word a 1).

Reference: x built from the bits, the halves summed as exact fractions.
"""
from fractions import Fraction
from itertools import product

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 1, 48)
    p = r.int("p", INT_MIN, INT_MAX - 1)  # 2^31 - 1 is odd: the largest even p is 2^31 - 2
    r.require(p % 2 == 0, "p is odd")
    r.require(abs(p) * 2**n < 2**53, "|p| * 2^n is not below 2^53")
    words = [r.word("word", None, 1, 23) for _ in range(n)]
    r.end()
    return p, words


def validate(text):
    return Reader.check(text, read)


def reference(text):
    p, words = read(Reader(text))
    x = sum(1 << i for i, w in enumerate(words) if w != "half")
    total = Fraction(0)
    while x > 0:
        total += p * Fraction(x, 2)
        x //= 2
    return f"{int(total)}"


def generate(rng, size):
    n = 48 if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 48)])
    limit = (2**53 - 1) // 2**n  # the largest |p| allowed
    limit = min(limit, INT_MAX)
    top = limit - limit % 2
    p = rng.choice([top, -top, 0, 2, -2, rng.randint(-limit, limit) // 2 * 2])
    p = max(INT_MIN, min(INT_MAX - 1, p))
    kinds = ["half", "half", "halfplus", "HALF", "x", "hal", "halfhalf", "a" * 23, "q7"]
    ones = rng.choice([0.0, 0.5, 1.0, rng.random()])
    words = ["half" if rng.random() >= ones else rng.choice(kinds[2:]) for _ in range(n)]
    if rng.random() < 0.3:
        words = [rng.choice(kinds) for _ in range(n)]
    sep = rng.choice([" ", "\n"])
    return f"{n} {p}\n" + sep.join(words) + "\n"


def small_space():
    """One to four words ("half" or another word) and an even p from -6 to 6."""
    return (
        f"{len(words)} {p}\n" + " ".join(words) + "\n"
        for n in range(1, 5)
        for words in product(("half", "whole"), repeat=n)
        for p in range(-6, 7, 2)
    )
