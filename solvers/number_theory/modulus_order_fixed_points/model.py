"""Model of modulus_order_fixed_points: how many x in [a, b] satisfy
x mod p(1) mod p(2) mod p(3) mod p(4) = x for at least 8 of the 24 orders of the moduli.

Reference: for each x in the range, apply all 24 orders of remainders and count the orders that
give x back. Only x below the largest modulus can come back (from x on, x mod p < p <= x, and
later remainders never grow), so the walk covers [a, min(b, max p - 1)]; when that is longer
than WALK values the reference gives up (reported as out of reach, which the stress tool treats
like an answer past its time budget). The generators keep the walk short, even at the limits.
"""
from itertools import permutations

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
WALK = 3000


def read(r):
    ps = [r.int(f"p{i}", 1, INT_MAX) for i in range(1, 5)]
    r.require(len(set(ps)) == 4, "the moduli are not distinct")
    a = r.int("a", 0, INT_MAX)
    b = r.int("b", 0, INT_MAX)
    r.require(a <= b, "a > b")
    r.end()
    return ps, a, b


def validate(text):
    return Reader.check(text, read)


def reference(text):
    ps, a, b = read(Reader(text))
    top = min(b, max(ps) - 1)
    if top - a + 1 > WALK:
        raise MemoryError("the walk is too long for this reference")
    orders = list(permutations(ps))
    count = 0
    for x in range(a, top + 1):
        kept = 0
        for order in orders:
            v = x
            for p in order:
                v %= p
            kept += v == x
        count += kept >= 8
    return f"{count}\n"


def generate(rng, size):
    while True:
        if size == "max":
            b = rng.choice([INT_MAX, INT_MAX - rng.randint(0, 5)])
            a = b - rng.randint(0, WALK - 1)
            ps = [
                rng.choice([INT_MAX, INT_MAX - 1, rng.randint(a - 10, b + 10), 1]) for _ in range(4)
            ]
            ps = [min(max(p, 1), INT_MAX) for p in ps]
        else:
            ps = [rng.choice([1, 2, 3, rng.randint(1, 30), rng.randint(1, 300)]) for _ in range(4)]
            a = rng.choice([0, 0, 1, rng.randint(0, 40), min(ps), min(ps) - 1, min(ps) + 1])
            b = rng.choice([a, a + 1, a + rng.randint(0, 50), a + rng.randint(0, 400), INT_MAX])
            a = max(a, 0)
        if len(set(ps)) == 4:
            return f"{ps[0]} {ps[1]} {ps[2]} {ps[3]} {a} {b}\n"


def small_space():
    """Four distinct moduli from 1 to 5 in every order, 0 <= a <= b <= 4."""
    return (
        f"{p1} {p2} {p3} {p4} {a} {b}\n"
        for p1, p2, p3, p4 in permutations(range(1, 6), 4)
        for a in range(5)
        for b in range(a, 5)
    )
