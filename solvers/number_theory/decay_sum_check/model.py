"""Model of decay_sum_check: for each instance, is x equal to 0, to one term, or to the sum of one
term of each of A_i = a - da*i and B_j = b - db*j (0 <= i, j <= t - 1)?

Reference: try every index i, and for each i ask whether the rest x - A_i is a term B_j (or A_i
alone, or B_j alone, is x), by walking both sequences term by term: O(t) per instance. Instances
with t in the billions cannot be walked; the generator keeps t at most 20000, and the case table
holds the largest t.
"""
from itertools import product

from suite.model_kit import Reader, Invalid

INT_MAX = 2**31 - 1


def read_one(r):
    x = r.int("x", 0, INT_MAX)
    t = r.int("t", 1, INT_MAX)
    a = r.int("a", 1, INT_MAX)
    b = r.int("b", 1, INT_MAX)
    da = r.int("da", 1, INT_MAX)
    db = r.int("db", 1, INT_MAX)
    r.require(a - da * (t - 1) >= 0 and b - db * (t - 1) >= 0, "a term turns negative below t")
    return x, t, a, b, da, db


def read(r):
    instances = []
    while not r.at_end():
        instances.append(read_one(r))
    r.end()
    return instances


def validate(text):
    return Reader.check(text, read)


def answer(x, t, a, b, da, db):
    if x == 0:
        return "YES"
    b_terms = {b - db * j for j in range(t)}
    for i in range(t):
        A = a - da * i
        if A == x or x - A in b_terms:
            return "YES"
    return "YES" if x in b_terms else "NO"


def reference(text):
    return "".join(answer(*inst) + "\n" for inst in read(Reader(text)))


def partial(text):
    r = Reader(text)
    out = []
    try:
        while not r.at_end():
            out.append(answer(*read_one(r)) + "\n")
    except Invalid:
        pass
    return "".join(out)


def one(rng, size):
    if size == "max":
        t = rng.choice([20000, rng.randint(1, 20000), 1, 2])
        da = rng.choice([1, 2, 3, rng.randint(1, INT_MAX // max(1, t - 1))])
        db = rng.choice([1, 2, 3, rng.randint(1, INT_MAX // max(1, t - 1))])
        a = rng.choice([INT_MAX, rng.randint(max(1, da * (t - 1)), INT_MAX)])
        b = rng.choice([INT_MAX, rng.randint(max(1, db * (t - 1)), INT_MAX)])
        A, B = a - da * rng.randrange(t), b - db * rng.randrange(t)
        x = rng.choice([INT_MAX, A + B, A + B + 1, A, B, 0, rng.randint(0, INT_MAX)])
        return f"{min(x, INT_MAX)} {t} {a} {b} {da} {db}"
    t = rng.choice([1, 2, 3, rng.randint(1, 12)])
    da, db = rng.randint(1, 6), rng.randint(1, 6)
    a = max(1, da * (t - 1) + rng.choice([0, 0, 1, rng.randint(0, 20)]))
    b = max(1, db * (t - 1) + rng.choice([0, 0, 1, rng.randint(0, 20)]))
    A, B = a - da * rng.randrange(t), b - db * rng.randrange(t)
    x = rng.choice(
        [0, A, B, A + B, A + B + 1, max(0, A + B - 1), rng.randint(0, a + b + 2), a + b, a + b + 1]
    )
    if rng.random() < 0.05:
        x, a, b, da, db = rng.choice(
            [(INT_MAX, INT_MAX, INT_MAX, 1, INT_MAX), (INT_MAX, INT_MAX - 1, 1, INT_MAX, 1)]
        )
        t = 1
    return f"{x} {t} {a} {b} {da} {db}"


def generate(rng, size):
    count = rng.choice([1, 1, 2, 3, 5]) if size == "small" else 4
    sep = rng.choice(["\n", " ", "\n\n"])
    return sep.join(one(rng, size) for _ in range(count)) + "\n"


def small_space():
    """One instance: x from 0 to 6, t from 1 to 2, a, b, da, db from 1 to 3."""
    texts = (
        f"{x} {t} {a} {b} {da} {db}\n"
        for x in range(7)
        for t in (1, 2)
        for a, b, da, db in product(range(1, 4), repeat=4)
    )
    return (text for text in texts if validate(text) is None)
