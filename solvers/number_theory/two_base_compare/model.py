"""Model of two_base_compare: X given by its n digits in base bx and Y by its m digits in base by,
most significant first (no digits stand for 0); '<', '>' or '=' as X compares to Y.

Reference: both values by Horner's rule in unbounded integers, then compared.
A digit count of 2^63-1 cannot be given as a case: that many digits (leading zeros) is far beyond
any input.
"""
from itertools import product

from suite.model_kit import Reader

LL_MAX = 2**63 - 1
UNREACHED = {
    "X count max": "2^63-1 digits of X, an input of some 2*10^19 characters",
    "Y count max": "2^63-1 digits of Y, an input of some 2*10^19 characters",
}


def read_number(r, which):
    count = r.int(f"{which} count", 0, LL_MAX)
    base = r.int(f"{which} base", 2, LL_MAX)
    value = 0
    for _ in range(count):
        value = value * base + r.int(f"{which} digit", 0, base - 1)
        r.require(value <= LL_MAX, f"{which} is 2^63 or more")
    return value


def read(r):
    x = read_number(r, "X")
    y = read_number(r, "Y")
    r.end()
    return x, y


def validate(text):
    return Reader.check(text, read)


def digits_of(value, base):
    out = []
    while value:
        out.append(value % base)
        value //= base
    return out[::-1]


def number(rng, size):
    if size == "max":
        base = rng.choice([2, 3, 10, 16, LL_MAX, rng.randint(2, LL_MAX), rng.randint(2, 1000)])
        value = rng.choice(
            [LL_MAX, LL_MAX - 1, 0, base - 1 if base - 1 <= LL_MAX else 1, rng.randint(0, LL_MAX)]
        )
        zeros = rng.choice([0, 0, 1, 200])
    else:
        base = rng.choice([2, 3, 10, 16, rng.randint(2, 40)])
        value = rng.choice([0, 1, base - 1, base, rng.randint(0, 300)])
        zeros = rng.choice([0, 0, 1, 3])
    digits = [0] * zeros + digits_of(value, base)
    return value, base, digits


def generate(rng, size):
    x, bx, dx = number(rng, size)
    y, by, dy = number(rng, size)
    if rng.random() < 0.3:  # the same value written in another base
        dy = digits_of(x, by)
    return (
        f"{len(dx)} {bx}\n"
        + " ".join(map(str, dx))
        + f"\n{len(dy)} {by}\n"
        + " ".join(map(str, dy))
        + "\n"
    )


def reference(text):
    x, y = read(Reader(text))
    return "<" if x < y else ">" if x > y else "="


def small_space():
    """Numbers of one or two digits in base 2 or 3, and a number of no digits."""
    numbers = [
        f"{n} {base}\n" + " ".join(map(str, digits)) + "\n"
        for base in (2, 3)
        for n in range(3)
        for digits in product(range(base), repeat=n)
    ]
    return (x + y for x in numbers for y in numbers)
