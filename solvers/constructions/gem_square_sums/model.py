"""Model of gem_square_sums: a 2x2 square of four different gems 1..9 whose rows, columns and
diagonals add up to six targets, or -1.

Reference: brute force over the four gems in reading order; targets outside 1..20 answer -1
whatever their length. The sums fix the square, so the answer is unique and is compared with
the reference.
"""
from itertools import product
from suite.model_kit import INTEGER, Invalid, Reader, Span

NAMES = ["r1", "r2", "c1", "c2", "d1", "d2"]


def target(r, name):
    """An integer of any length, as the solver reads it (anything outside 1..20 answers -1)."""
    r.skip_white()
    m = INTEGER.match(r.text, r.pos)
    if not m:
        raise Invalid(f"{name}: {'missing' if r.pos >= len(r.text) else 'not an integer'}")
    r.spans.append(Span(name, m.start(), m.end(), "int", 1, 20))
    r.pos = m.end()
    return int(m.group())


def read(r):
    t = [target(r, name) for name in NAMES]
    r.end()
    return t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if rng.random() < 0.6:
        p, q, s, t = (rng.randint(1, 9) for _ in range(4))
        if size == "max":
            p, q, s, t = rng.sample(range(1, 10), 4)
        sums = [p + q, s + t, p + s, q + t, p + t, q + s]
        if rng.random() < 0.3:
            sums[rng.randrange(6)] += rng.choice([-1, 1])
    else:
        sums = [
            rng.choice([0, 1, 2, 10, 17, 20, 21, -3, 2**32 + 3, 10**25, rng.randint(1, 20)])
            for _ in range(6)
        ]
    return " ".join(map(str, sums)) + "\n"


def reference(text):
    r1, r2, c1, c2, d1, d2 = read(Reader(text))
    for p, q, s, t in product(range(1, 10), repeat=4):
        if (p + q, s + t, p + s, q + t, p + t, q + s) == (r1, r2, c1, c2, d1, d2) and len(
            {p, q, s, t}
        ) == 4:
            return f"{p} {q}\n{s} {t}\n"
    return "-1"


def small_space():
    """The targets of every square of gems from 1..6, equal gems included (those answer -1)."""
    return [
        " ".join(map(str, (p + q, s + t, p + s, q + t, p + t, q + s))) + "\n"
        for p, q, s, t in product(range(1, 7), repeat=4)
    ]
