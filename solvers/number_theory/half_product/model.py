"""Model of half_product: how many 2x1 tiles fit without overlap on an M x N board.

Reference: lay tiles greedily along the rows (two cells per tile), then pair the leftover cells
of the last column, if the rows are odd, down the column; count the tiles placed.
"""
from suite.model_kit import Reader


def read(r):
    m = r.int("M", 1, 16)
    n = r.int("N", 1, 16)
    r.require(m <= n, "M > N")
    r.end()
    return m, n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    m, n = read(Reader(text))
    tiles = m * (n // 2)  # horizontal tiles in every row
    if n % 2:
        tiles += m // 2  # the last column, paired vertically
    return str(tiles)


def generate(rng, size):
    if size == "max":
        return "16 16\n"
    m = rng.choice([1, 2, 3, 15, 16, rng.randint(1, 16)])
    n = rng.choice([m, 16, rng.randint(m, 16)])
    return f"{m} {n}\n"
