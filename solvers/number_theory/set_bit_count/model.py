"""Model of set_bit_count: the fewest single units added, on separate days, to a quantity that
doubles every night, so that it equals exactly x on some day (the ones of x in binary).

Reference: for x <= 5000, the fewest units for every amount v <= x: v is reached either from
v - 1 by adding a unit or, when v is even, from v / 2 by a night's doubling. For a larger x, the
binary digits of x counted from Python's own notation.
"""
from suite.model_kit import Reader

LL_MAX = 2**63 - 1


def read(r):
    x = r.int("x", 1, LL_MAX)
    r.end()
    return x


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        x = rng.choice([LL_MAX, 2**62, LL_MAX - 1, rng.randint(1, LL_MAX)])
    else:
        k = rng.randint(0, 12)
        x = rng.choice([1, 2, 3, 2**k, 2**k - 1 or 1, 2**k + 1, rng.randint(1, 5000)])
    return f"{x}\n"


def reference(text):
    x = read(Reader(text))
    if x <= 5000:
        fewest = [0] * (x + 1)
        for v in range(1, x + 1):
            fewest[v] = fewest[v - 1] + 1
            if v % 2 == 0:
                fewest[v] = min(fewest[v], fewest[v // 2])
        return str(fewest[x])
    return str(bin(x).count("1"))


def small_space():
    """x from 1 to 2048."""
    return (f"{x}\n" for x in range(1, 2049))
