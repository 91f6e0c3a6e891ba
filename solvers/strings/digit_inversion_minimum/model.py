"""Model of digit_inversion_minimum: the smallest positive number made from a number by inverting
some of its digits (d into 9 - d), with no leading zero.

Reference: every choice of digits to invert (for up to 12 digits), the smallest result without a
leading zero. For longer numbers, a different exact method: the length is fixed, so the number is
smallest when each digit from the left is the smaller of d and 9 - d, the first one not 0.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    number = r.line("number", "0123456789", 1, 19)
    r.require(number[0] != "0", "the number has a leading zero")
    r.end()
    return number


def validate(text):
    return Reader.check(text, read)


def reference(text):
    number = read(Reader(text))
    if len(number) > 12:
        digits = [min(d, str(9 - int(d))) for d in number]
        if digits[0] == "0":
            digits[0] = "9"
        return "".join(digits) + "\n"
    best = None
    for mask in range(1 << len(number)):
        candidate = "".join(str(9 - int(d)) if mask >> i & 1 else d for i, d in enumerate(number))
        if candidate[0] != "0" and (best is None or int(candidate) < int(best)):
            best = candidate
    return best + "\n"


def generate(rng, size):
    n = 19 if size == "max" else rng.choice([1, 1, 2, 3, 5, rng.randint(1, 12)])
    pool = rng.choice(["0123456789", "9", "45", "90", "5"])
    number = rng.choice("123456789" if "9" not in pool else "9" + "12345678") + "".join(
        rng.choice(pool) for _ in range(n - 1)
    )
    if size == "max" and rng.random() < 0.5:
        number = "9" * 19
    return number + rng.choice(["\n", "", "\nmore\n"])


def small_space():
    """Every number below 1000, and every four-digit one of the digits 0, 4, 5 and 9."""
    for v in range(1, 1000):
        yield f"{v}\n"
    for digits in itertools.product("0459", repeat=4):
        if digits[0] != "0":
            yield "".join(digits) + "\n"
