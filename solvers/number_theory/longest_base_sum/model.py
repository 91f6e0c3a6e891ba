"""Model of longest_base_sum: the number of digits of a + b in the smallest base p in which the
decimal digits of a and b are all valid digits (p = largest digit + 1).

Reference: take a and b as digit strings in base p, convert them to their values, add, and write
the sum in base p. Valid input also needs the sum's base-p digits, read as a decimal number, to
be at most 2^31 - 1.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1
UNREACHED = {
    "a max": "a = 2^31 - 1 is never valid: the base-p digits of a + b, read as a decimal number, "
    "exceed those of a itself, so they pass 2^31 - 1",
    "b max": "b = 2^31 - 1 is never valid, as for a",
}


def base_p_sum(a, b):
    p = int(max(str(a) + str(b))) + 1
    total = int(str(a), p) + int(str(b), p)
    digits = ""
    while total:
        digits = str(total % p) + digits
        total //= p
    return digits


def read(r):
    a = r.int("a", 1, INT_MAX)
    b = r.int("b", 1, INT_MAX)
    r.require(int(base_p_sum(a, b)) <= INT_MAX, "the sum's digits pass 2^31 - 1")
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def reference(text):
    a, b = read(Reader(text))
    return f"{len(base_p_sum(a, b))}\n"


def number(rng, digits, length):
    return int(
        rng.choice(digits[1:] or "1") + "".join(rng.choice(digits) for _ in range(length - 1))
    )


def generate(rng, size):
    while True:
        if size == "max":
            a = rng.choice([INT_MAX, 1111111111, 2000000000, number(rng, "01", 10)])
            b = rng.choice(
                [
                    1,
                    1000000000,
                    111111111,
                    147483647,
                    number(rng, "01", rng.randint(1, 10)),
                    number(rng, "0123456789", rng.randint(1, 9)),
                ]
            )
        else:
            top = rng.randint(1, 9)
            digits = "0123456789"[: top + 1]
            a = number(rng, digits, rng.randint(1, 5))
            b = number(rng, digits, rng.randint(1, 5))
            if rng.random() < 0.2:
                a, b = rng.choice([(1, 1), (9, 1), (1000, 1), (78, 87), (1, INT_MAX), (999, 1)])
        if rng.random() < 0.5:
            a, b = b, a
        text = f"{a} {b}\n"
        if validate(text) is None:
            return text


def small_space():
    """a and b from 1 to 45."""
    return (f"{a} {b}\n" for a in range(1, 46) for b in range(1, 46))
