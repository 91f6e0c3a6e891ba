"""Model of power_strip_filters: the fewest strips (each takes one free socket and brings a_i of
its own) that leave at least m free sockets, starting from k wall sockets; -1 if none suffice.

Reference: every subset of strips is tried (on small instances); the answer is the size of the
smallest subset with k + sum(a_i - 1) >= m. Every strip has at least one socket, so plugging one
in never leaves fewer free sockets and the order of plugging does not matter. Large instances
try, for each size c, the c largest socket counts (a chosen c strips never beat the c largest).
"""
import itertools
from itertools import combinations

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, 50)
    m = r.int("m", 1, INT_MAX)
    k = r.int("k", 1, INT_MAX)
    a = [r.int("a[i]", 1, INT_MAX) for _ in range(n)]
    r.end()
    return n, m, k, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 50
        a = [rng.choice([1, INT_MAX, rng.randint(1, INT_MAX)]) for _ in range(n)]
        m = rng.choice([INT_MAX, rng.randint(1, INT_MAX)])
        k = rng.choice([1, INT_MAX, rng.randint(1, 100)])
        return f"{n} {m} {k}\n{' '.join(map(str, a))}\n"
    n = rng.choice([1, 1, 2, 3, rng.randint(1, 8), rng.randint(1, 12)])
    big = rng.random() < 0.15
    a = [rng.choice([1, 1, 2, 5, rng.randint(1, 8)] + ([INT_MAX] if big else [])) for _ in range(n)]
    k = rng.choice([1, 1, 2, 3, rng.randint(1, 10)] + ([INT_MAX] if big else []))
    tot = k + sum(x - 1 for x in a)
    m = rng.choice(
        [1, k, k + 1, tot, tot + 1, tot - 1, rng.randint(1, tot + 2)] + ([INT_MAX] if big else [])
    )
    m = min(max(m, 1), INT_MAX)
    return f"{n} {m} {k}\n{' '.join(map(str, a))}\n"


def reference(text):
    n, m, k, a = read(Reader(text))
    for c in range(0, n + 1):
        if n <= 14:
            cands = combinations(a, c)
        else:
            cands = [sorted(a, reverse=True)[:c]]
        if any(k + sum(x - 1 for x in sub) >= m for sub in cands):
            return str(c)
    return "-1"


def small_space():
    """Every 1 to 3 strips of 1..4 sockets with m and k in 1..4."""
    for n in range(1, 4):
        for a in itertools.product(range(1, 5), repeat=n):
            for m, k in itertools.product(range(1, 5), repeat=2):
                yield f"{n} {m} {k}\n{' '.join(map(str, a))}\n"
