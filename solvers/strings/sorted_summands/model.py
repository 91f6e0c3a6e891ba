"""Model of sorted_summands: a sum of ones, twos and threes joined by '+', rewritten with its
summands in non-decreasing order.

Reference: split at '+', sort the summands, join them with '+'.
"""
import itertools
import re

from suite.model_kit import Reader


def read(r):
    total = r.word("sum", "123+", 1, 999)
    r.require(
        re.fullmatch(r"[123](\+[123])*", total) is not None,
        "the sum is not digits 1, 2, 3 joined by single '+'",
    )
    r.end()
    return total


def validate(text):
    return Reader.check(text, read)


def reference(text):
    return "+".join(sorted(read(Reader(text)).split("+")))


def generate(rng, size):
    count = 500 if size == "max" else rng.choice([1, 1, 2, 3, 5, rng.randint(1, 20)])
    digits = rng.choice(["123", "13", "1", "2", "3", "23", "12"])
    return "+".join(rng.choice(digits) for _ in range(count)) + "\n"


def small_space():
    """Every sum of one to six summands."""
    for length in range(1, 7):
        for w in itertools.product("123", repeat=length):
            yield "+".join(w) + "\n"
