"""Model of boxes_with_dividers: the fewest boxes for a nuts when a box has at most k sections,
each section holds at most v nuts, and the b dividers go to the boxes in turn, each taking as many
as it can use.

Reference: plain simulation, one box at a time (a box with d dividers has d + 1 sections), while
at most 10^5 boxes can be needed; beyond that, a different exact method: N boxes hold at most
(N + min(b, N(k - 1)))v nuts, which the greedy share reaches, so the answer is the smallest such N
holding a (found by bisection).
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    k = r.int("k", 1, INT_MAX)
    a = r.int("a", 1, INT_MAX)
    b = r.int("b", 1, INT_MAX)
    v = r.int("v", 1, INT_MAX)
    r.end()
    return k, a, b, v


def validate(text):
    return Reader.check(text, read)


def pick(rng, small):
    edges = [1, 2, 3, INT_MAX, INT_MAX - 1] if not small else [1, 2, 3, 4, 5]
    return rng.choice(edges + [rng.randint(1, 10 if small else INT_MAX)] * 2)


def generate(rng, size):
    while True:
        if size == "max":
            k, a, b, v = (rng.choice([INT_MAX, rng.randint(1, INT_MAX), 1, 2]) for _ in range(4))
        else:
            k, b, v = pick(rng, True), pick(rng, True), pick(rng, True)
            a = rng.choice([1, k * v, (k * v) * rng.randint(1, 4), rng.randint(1, 60)])
        if size == "max" or (a + v - 1) // v <= 10**5:
            return f"{k} {a} {b} {v}\n"


def reference(text):
    k, a, b, v = read(Reader(text))
    if (a + v - 1) // v > 10**5:
        lo, hi = 1, a
        while lo < hi:
            mid = (lo + hi) // 2
            if (mid + min(b, mid * (k - 1))) * v >= a:
                hi = mid
            else:
                lo = mid + 1
        return str(lo)
    boxes, left, dividers = 0, a, b
    while left > 0:
        used = min(k - 1, dividers)  # dividers this box takes
        left -= (used + 1) * v
        dividers -= used
        boxes += 1
    return str(boxes)


def small_space():
    """k, a, b and v from 1 to 6."""
    return (f"{k} {a} {b} {v}\n" for k, a, b, v in product(range(1, 7), repeat=4))
