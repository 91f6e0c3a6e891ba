"""Model of binomial_split_count: how many t-element subsets of n things of one kind and m of
another hold at least 4 of the first kind and at least 1 of the second?

Reference: with at most 14 things, list every t-element subset and count those that qualify.
Beyond that, listing is out of reach, and the count is the sum over i of the subsets taking i of
the first kind and t - i of the second, B(n, i) * B(m, t - i), in exact integers. Valid input has
every such product below 2^64 (the sum itself may be larger and is printed in full).
"""
from itertools import combinations
from math import comb

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 4, 32767)
    m = r.int("m", 1, 32767)
    t = r.int("t", 5, 32767)
    r.require(t <= n + m, "t exceeds n + m")
    for i in range(max(4, t - m), min(n, t - 1) + 1):
        r.require(comb(n, i) * comb(m, t - i) < 2**64, "a product of binomials passes 64 bits")
    r.end()
    return n, m, t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            n, m = rng.choice([(32767, 1), (30, 30), (5, 65), (200, 1), (64, 2)])
            t = rng.randint(5, n + m)
        else:
            n, m = rng.randint(4, 10), rng.randint(1, 6)
            if rng.random() < 0.3:
                n, m = rng.randint(4, 30), rng.randint(1, 30)
            t = rng.choice([5, n + m, n + 1, rng.randint(5, max(5, n + m))])
        text = f"{n} {m} {t}\n"
        if validate(text) is None:
            return text


def reference(text):
    n, m, t = read(Reader(text))
    if n + m <= 14:
        things = ["first"] * n + ["second"] * m
        count = 0
        for chosen in combinations(range(n + m), t):
            firsts = sum(things[i] == "first" for i in chosen)
            if firsts >= 4 and t - firsts >= 1:
                count += 1
        return str(count)
    # terms with i > n or t - i > m are 0
    return str(sum(comb(n, i) * comb(m, t - i) for i in range(max(4, t - m), min(n, t - 1) + 1)))


def small_space():
    """n 4..9, m 1..6, every t from 5 to n + m."""
    return [
        f"{n} {m} {t}\n" for n in range(4, 10) for m in range(1, 7) for t in range(5, n + m + 1)
    ]
