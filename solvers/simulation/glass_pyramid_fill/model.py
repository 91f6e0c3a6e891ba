"""Model of glass_pyramid_fill: how many glasses of an n-level pyramid are full after t glassfuls
are poured, one a second, into the top glass?

Reference: overflow only ever runs downwards and a glass passes on everything beyond one
glassful, so the final state is that of pouring all t glassfuls at once: each glass, level by
level, keeps up to one glassful (exact fractions) and sends half of the rest to each glass below.
"""
from fractions import Fraction

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 10)
    t = r.int("t", 0, 10000)
    r.end()
    return n, t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"10 {rng.choice([10000, 1023, 1022])}\n"
    n = rng.choice([1, 2, 3, 10, rng.randint(1, 10)])
    t = rng.choice(
        [0, 1, 2, 3, 5, 2**n - 1, 2**n - 2, rng.randint(0, 1100), rng.randint(0, 10000)]
    )
    return f"{n} {max(0, t)}\n"


def reference(text):
    n, t = read(Reader(text))
    inflow = [[Fraction(0)] * (i + 1) for i in range(n)]
    inflow[0][0] = Fraction(t)
    full = 0
    for i in range(n):
        for j in range(i + 1):
            amount = inflow[i][j]
            full += amount >= 1
            if amount > 1 and i + 1 < n:
                inflow[i + 1][j] += (amount - 1) / 2
                inflow[i + 1][j + 1] += (amount - 1) / 2
    return f"{full}\n"


def small_space():
    """Every pyramid over the first 200 seconds."""
    for n in range(1, 11):
        for t in range(201):
            yield f"{n} {t}\n"
