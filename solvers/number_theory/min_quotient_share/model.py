"""Model of min_quotient_share: min(k*l / nl, c*d, p / np) / n with integer division: the uses the
scarcest of three supplies allows, shared among n.

Reference: the largest share s for which every supply covers n*s uses: n*s*nl <= k*l,
n*s <= c*d and n*s*np <= p, each bound found by one exact division.
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
NAMES = ("n", "k", "l", "c", "d", "p", "nl", "np")


def read(r):
    v = {name: r.int(name, 1, INT_MAX) for name in NAMES}
    r.require(v["k"] * v["l"] <= INT_MAX, "k*l passes 2^31 - 1")
    r.require(v["c"] * v["d"] <= INT_MAX, "c*d passes 2^31 - 1")
    r.end()
    return v


def validate(text):
    return Reader.check(text, read)


def reference(text):
    v = read(Reader(text))
    n = v["n"]
    share = min(v["k"] * v["l"] // (n * v["nl"]), v["c"] * v["d"] // n, v["p"] // (n * v["np"]))
    return str(share)


def factor_pair(rng, big):
    a = (
        rng.choice([1, 2, rng.randint(1, 50), rng.randint(1, INT_MAX)])
        if big
        else rng.randint(1, 12)
    )
    b = rng.choice([1, INT_MAX // a, rng.randint(1, INT_MAX // a)]) if big else rng.randint(1, 12)
    return (a, b) if rng.random() < 0.5 else (b, a)


def generate(rng, size):
    big = size == "max" or rng.random() < 0.3
    k, l = factor_pair(rng, big)
    c, d = factor_pair(rng, big)
    pick = (
        (lambda: rng.choice([1, INT_MAX, rng.randint(1, INT_MAX)]))
        if big
        else (lambda: rng.randint(1, 30))
    )
    n, p, nl, np_ = pick(), pick(), pick(), pick()
    if size == "small" and rng.random() < 0.1:
        n, k, l, c, d, p, nl, np_ = rng.choice(
            [(3, 4, 5, 10, 8, 100, 3, 1), (5, 100, 10, 1, 19, 90, 4, 3)]
        )
    return f"{n} {k} {l} {c} {d} {p} {nl} {np_}\n"


def small_space():
    """Every value 1 or 2, and the examples' shapes with one value raised to 3."""
    texts = set()
    for values in product((1, 2), repeat=8):
        texts.add(" ".join(map(str, values)) + "\n")
        for i in range(8):
            texts.add(" ".join(map(str, values[:i] + (3,) + values[i + 1 :])) + "\n")
    return sorted(texts)
