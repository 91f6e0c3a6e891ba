"""Model of arithmetic_sequence_member: is b = a + k*c for some integer k >= 0?

Reference: walk the terms a, a + c, a + 2c, ... until one is b or the walk has passed b (at most
10^5 terms); for longer walks a different exact method than the solver's: a binary search over
k in 0..2*10^9 for the term nearest b (the terms are monotone in k).
"""
from itertools import product

from suite.model_kit import Reader

LIM = 10**9
WALK = 10**5


def read(r):
    a = r.int("a", -LIM, LIM)
    b = r.int("b", -LIM, LIM)
    c = r.int("c", -LIM, LIM)
    r.end()
    return a, b, c


def validate(text):
    return Reader.check(text, read)


def member(a, b, c):
    if c == 0:
        return a == b
    if abs(b - a) // abs(c) <= WALK:
        s = a
        for _ in range(WALK + 2):
            if s == b:
                return True
            s += c
        return False
    lo, hi = 0, 2 * LIM  # the last k whose term has not passed b
    passed = (lambda s: s > b) if c > 0 else (lambda s: s < b)
    if passed(a):
        return False
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if passed(a + mid * c):
            hi = mid - 1
        else:
            lo = mid
    return a + lo * c == b


def reference(text):
    return "YES" if member(*read(Reader(text))) else "NO"


def generate(rng, size):
    if size == "max":
        a, b, c = rng.choice(
            [
                (-LIM, LIM, 2),
                (LIM, -LIM, -2),
                (-LIM, LIM, LIM),
                (LIM, -LIM, -1),
                (-LIM, LIM - 1, 2),
                (
                    rng.randint(-LIM, LIM),
                    rng.randint(-LIM, LIM),
                    rng.choice([-1, 1]) * rng.randint(1, 1000),
                ),
            ]
        )
        return f"{a} {b} {c}\n"
    span = rng.choice([5, 30, 1000, LIM])
    a = rng.randint(-span, span)
    c = rng.choice([0, 1, -1, 2, -2, rng.randint(-span, span), rng.randint(-10, 10)])
    pick = rng.random()
    if pick < 0.4 and c:
        k = rng.randint(-3, 20)
        b = a + k * c + rng.choice([0, 0, 1, -1])
    elif pick < 0.5:
        b = a
    else:
        b = rng.randint(-span, span)
    a, b = (max(-LIM, min(LIM, v)) for v in (a, b))
    return f"{a} {b} {c}\n"


def small_space():
    """a, b and c from -5 to 5."""
    return (f"{a} {b} {c}\n" for a, b, c in product(range(-5, 6), repeat=3))
