"""Model of spread_min_max: the largest distance between the positions of 1 and n in a
permutation of 1..n after exchanging exactly one pair of entries.

Reference: every exchange of two positions is tried on small instances; large ones try each
exchange that moves 1 or n to either end (an exchange touching neither keeps the distance, and
one moving an extreme elsewhere does no better than moving it to an end).
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1

UNREACHED = {"n max": "a permutation of 2^31-1 values in the input (gigabytes)"}


def read(r):
    n = r.int("n", 2, INT_MAX)
    a = [r.int("a[i]", 1, n) for _ in range(n)]
    r.require(len(set(a)) == n, "not a permutation")
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = (
        rng.choice([20000, 5000])
        if size == "max"
        else rng.choice([2, 2, 3, 4, rng.randint(2, 8), rng.randint(2, 30)])
    )
    a = list(range(1, n + 1))
    rng.shuffle(a)
    if rng.random() < 0.3:  # extremes at the ends or side by side
        i, j = a.index(1), a.index(n)
        spots = rng.choice([(0, n - 1), (n - 1, 0), (0, 1), (n - 2, n - 1)])
        for v, pos in zip((1, n), spots):
            k = a.index(v)
            a[k], a[pos] = a[pos], a[k]
    return f"{n}\n{' '.join(map(str, a))}\n"


def distance_after(a, i, j, n):
    b = list(a)
    b[i], b[j] = b[j], b[i]
    return abs(b.index(1) - b.index(n))


def reference(text):
    n, a = read(Reader(text))
    if n <= 40:
        return str(max(distance_after(a, i, j, n) for i in range(n) for j in range(i + 1, n)))
    lo, hi = a.index(1), a.index(n)
    best = 0
    for pos, other in ((lo, hi), (hi, lo)):
        for end in (0, n - 1):
            moved = end if pos != end else pos
            stays = other if other != end else pos
            best = max(best, abs(moved - stays))
    return str(best)


def small_space():
    """Every permutation of 2 to 5 values."""
    for n in range(2, 6):
        for a in itertools.permutations(range(1, n + 1)):
            yield f"{n}\n{' '.join(map(str, a))}\n"
