"""Model of defect_bounded_plans: how many plans give n programmers x_i >= 0 lines each, summing
to exactly m, with a_1 x_1 + ... + a_n x_n <= b defects in all, modulo a given number?

Reference: for small instances, list every plan (every way to write m as an ordered sum of n
parts) and count the good ones. Larger instances have too many plans to list; there the reference
groups the programmers by defect rate: c programmers sharing a rate can split L lines among
themselves in C(L + c - 1, c - 1) ways, so the count is a sum, over the lines given to each rate,
of products of such binomials (searched rate by rate, memoised on lines and defects left).
Counted exactly, then reduced. The limits (501 programmers, 500 lines, budget 500) are beyond
that search in Python, so "max" instances are held to the solver's exit status only.
"""
from collections import Counter
from functools import lru_cache
from math import comb
from itertools import product

from suite.model_kit import Reader

MAX_REFERENCE = False


def read(r):
    n = r.int("n", 1, 501)
    m = r.int("m", 1, 500)
    b = r.int("b", 0, 500)
    modulus = r.int("modulus", 1, 10**9 + 7)
    rates = [r.int("a", 0, 500) for _ in range(n)]
    r.end()
    return m, b, modulus, rates


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n, m, b = 501, 500, 500
        rates = [rng.choice([0, 1, 2, 500, rng.randint(0, 500)]) for _ in range(n)]
    else:
        n = rng.choice([1, 2, 3, 4, 5, rng.randint(1, 5)])
        m = rng.choice([1, 2, 3, rng.randint(1, 6)])
        b = rng.choice([0, 1, m, rng.randint(0, 12)])
        rates = [rng.choice([0, 1, 2, 3, rng.randint(0, 4)]) for _ in range(n)]
    modulus = rng.choice([1, 2, 7, 11, 100, 10**9, 10**9 + 7, rng.randint(1, 10**9 + 7)])
    return f"{n} {m} {b} {modulus}\n" + " ".join(map(str, rates)) + "\n"


def plans(n, m):
    if n == 1:
        yield (m,)
        return
    for first in range(m + 1):
        for rest in plans(n - 1, m - first):
            yield (first,) + rest


def reference(text):
    m, b, modulus, rates = read(Reader(text))
    n = len(rates)
    if comb(m + n - 1, n - 1) <= 5000:
        good = sum(1 for plan in plans(n, m) if sum(a * x for a, x in zip(rates, plan)) <= b)
        return f"{good % modulus}\n"
    groups = sorted(Counter(rates).items())

    @lru_cache(maxsize=None)
    def ways(i, lines, budget):
        if i == len(groups):
            return 1 if lines == 0 else 0
        rate, c = groups[i]
        total = 0
        for L in range(lines + 1):
            if rate * L > budget:
                break
            total += comb(L + c - 1, c - 1) * ways(i + 1, lines - L, budget - rate * L)
        return total

    return f"{ways(0, m, b) % modulus}\n"


def small_space():
    """One or two programmers, m 1..2, b 0..2, moduli 1..3, rates 0..2."""
    for n in (1, 2):
        for m, b, mod, rates in product(
            range(1, 3), range(3), range(1, 4), product(range(3), repeat=n)
        ):
            yield f"{n} {m} {b} {mod}\n" + " ".join(map(str, rates)) + "\n"
