"""Model of drop_a_digit: the largest value of the balance s after deleting its last digit,
deleting the digit before the last, or leaving it unchanged.

Reference: work on the decimal text: every way of deleting one of the last two digits (a number
left without digits is 0), plus s itself, and the largest value.
"""
from suite.model_kit import Reader

LL_MIN, LL_MAX = -(2**63), 2**63 - 1


def read(r):
    s = r.int("s", LL_MIN, LL_MAX)
    r.end()
    return s


def validate(text):
    return Reader.check(text, read)


def reference(text):
    s = read(Reader(text))
    sign, digits = (-1, str(-s)) if s < 0 else (1, str(s))
    options = [s]
    for cut in (len(digits) - 1, len(digits) - 2):
        if cut >= 0:
            rest = digits[:cut] + digits[cut + 1 :]
            options.append(sign * int(rest or "0"))
    return str(max(options))


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([LL_MIN, LL_MAX, LL_MIN + 1, -9223372036854775799])}\n"
    s = rng.choice(
        [
            0,
            -1,
            -5,
            -9,
            -10,
            -11,
            -19,
            -90,
            -91,
            -100,
            -123,
            -132,
            -100003,
            2230,
            rng.randint(-1000, 1000),
            rng.randint(LL_MIN, 0),
            rng.randint(0, LL_MAX),
        ]
    )
    return f"{s}\n"


def small_space():
    """s from -1000 to 1000."""
    return (f"{s}\n" for s in range(-1000, 1001))
