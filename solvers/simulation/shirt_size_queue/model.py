"""Model of shirt_size_queue: each participant in turn takes a shirt of the size they name if one
is left, else of the closest size left, the larger of two equally close ones.

Reference: for each participant, among the sizes with shirts left pick the one nearest to the
named size, breaking a tie towards the larger; an empty line when no shirt is left.
"""
import itertools

from suite.model_kit import Reader

SIZES = ["S", "M", "L", "XL", "XXL"]
INT_MIN, INT_MAX = -(2**31), 2**31 - 1

UNREACHED = {"K max": "2^31 - 1 participants would take gigabytes of input"}


def read(r):
    stock = [r.int("stock", INT_MIN, INT_MAX) for _ in SIZES]
    k = r.int("K", 0, INT_MAX)
    wants = []
    for _ in range(k):
        w = r.word("size", "SMLX", 1, 3)
        r.require(w in SIZES, f"unknown size {w!r}")
        wants.append(SIZES.index(w))
    r.end()
    return stock, wants


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    k = rng.choice([0, 1, 3, 8, rng.randint(0, 20)]) if size == "small" else 2000
    stock = [rng.choice([0, 0, 1, 2, -1, rng.randint(0, k), INT_MAX, INT_MIN]) for _ in SIZES]
    if size == "max":
        stock = [rng.randint(0, 450) for _ in SIZES]
    wants = [rng.choice(SIZES) for _ in range(k)]
    return " ".join(map(str, stock)) + f"\n{k}\n" + "".join(w + "\n" for w in wants)


def reference(text):
    stock, wants = read(Reader(text))
    out = []
    for w in wants:
        left = [s for s in range(5) if stock[s] > 0]
        if not left:
            out.append("\n")
            continue
        s = min(left, key=lambda s: (abs(s - w), -s))
        stock[s] -= 1
        out.append(SIZES[s] + "\n")
    return "".join(out)


def small_space():
    """Every queue of at most two participants, with at most one shirt of each size."""
    for stock in itertools.product("01", repeat=5):
        for k in range(3):
            for wants in itertools.product(SIZES, repeat=k):
                yield " ".join(stock) + f"\n{k}\n" + "".join(w + "\n" for w in wants)
