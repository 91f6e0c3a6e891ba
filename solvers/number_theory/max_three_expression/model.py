"""Model of max_three_expression: the largest value made by putting + and * between x, y and z in
this order, with any brackets.

Reference: every choice of the two operators under both bracketings, (x o y) o z and x o (y o z).
"""
from itertools import product
import operator

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    # The largest values the candidates allow: x*(y + z) >= 2x, (x + y)*z >= 2z, x + y + z >= y + 2.
    x = r.int("x", 1, INT_MAX // 2)
    y = r.int("y", 1, INT_MAX - 2)
    z = r.int("z", 1, INT_MAX // 2)
    r.require(
        max(x + y * z, x * (y + z), x * y * z, (x + y) * z, x + y + z) <= INT_MAX,
        "a candidate value beyond 32 bits",
    )
    r.end()
    return x, y, z


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            x, y, z = (
                rng.choice(
                    [1, 2, rng.randint(1, 1300), rng.randint(1, 46340), rng.randint(1, INT_MAX)]
                )
                for _ in range(3)
            )
        else:
            x, y, z = (rng.choice([1, 1, 2, 3, rng.randint(1, 12)]) for _ in range(3))
        text = f"{x} {y} {z}\n"
        if validate(text) is None:
            return text


def reference(text):
    x, y, z = read(Reader(text))
    ops = (operator.add, operator.mul)
    values = [f(g(x, y), z) for f in ops for g in ops] + [f(x, g(y, z)) for f in ops for g in ops]
    return str(max(values))


def small_space():
    """x, y and z from 1 to 12."""
    return (f"{x}\n{y}\n{z}\n" for x, y, z in product(range(1, 13), repeat=3))
