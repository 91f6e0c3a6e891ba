"""Model of lucky_digit_assignments: the ways to give seven participants, one distinguished,
distinct numbers from 1..m so that the distinguished number has more lucky digits (4 and 7) than
the six others' numbers together, modulo 1000000007.

Reference: for m <= 8, list every ordered choice of seven distinct numbers. Beyond that, the
distinguished participant takes a number of lucky count p, and the six others any 6-set of
numbers whose counts sum below p (none of them can be the distinguished number), in 6! orders:
the answer is the sum over p of (numbers of count p) * 6! * (6-sets by their count profile,
a product of binomials), counted exactly and reduced at the end. The numbers of each lucky
count are counted one by one for m <= 20000; for larger m by a closed count over each place where
a number first falls below m: r free digits after it hold j lucky ones in C(r, j) * 2^j * 8^(r-j)
ways.
"""
from itertools import permutations
from math import comb, factorial

from suite.model_kit import Reader

M = 1000000007


def read(r):
    m = r.int("m", 1, 2**31 - 1)
    r.end()
    return m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([2 ** 31 - 1, 10 ** 9, 777777777, 2 ** 31 - 2])}\n"
    return f"{rng.choice([1, 6, 7, 8, 9, 10, 11, 47, 77, 100, rng.randint(1, 1000), rng.randint(1, 20000), rng.randint(1, 2 ** 31 - 1), 4444444, 7777777777 % 2 ** 31])}\n"


def lucky(x):
    return sum(ch in "47" for ch in str(x))


def counts_by_lucky(m):
    if m <= 20000:
        num = [0] * 11
        for x in range(1, m + 1):
            num[lucky(x)] += 1
        return num
    digits = str(m)
    num = [0] * 11
    # numbers with fewer digits than m: first digit 1..9, then free digits
    for length in range(1, len(digits)):
        for first in range(1, 10):
            f = first in (4, 7)
            for j in range(length):
                num[f + j] += comb(length - 1, j) * 2**j * 8 ** (length - 1 - j)
    # numbers with m's length: equal to m up to position i, smaller digit at i, free after
    prefix = 0
    for i, ch in enumerate(digits):
        top = int(ch)
        free = len(digits) - i - 1
        for dgt in range(1 if i == 0 else 0, top):
            f = prefix + (dgt in (4, 7))
            for j in range(free + 1):
                num[f + j] += comb(free, j) * 2**j * 8 ** (free - j)
        prefix += top in (4, 7)
    num[prefix] += 1  # m itself
    return num


def reference(text):
    m = read(Reader(text))
    if m <= 8:
        counts = [lucky(x) for x in range(1, m + 1)]
        count = sum(1 for t in permutations(counts, 7) if t[0] > sum(t[1:]))
        return f"{count % M}\n"
    num = counts_by_lucky(m)
    total = 0
    profiles = []

    def build(d, left, acc, weight):  # counts of the six others by lucky count, weight <= 9
        if d == 10:
            if left == 0:
                profiles.append(acc)
            return
        for k in range(left + 1):
            if weight + d * k <= 9:
                build(d + 1, left - k, acc + [k], weight + d * k)

    build(0, 6, [], 0)
    for p in range(1, 11):
        sets = 0
        for prof in profiles:
            if sum(d * k for d, k in enumerate(prof)) < p:
                ways = 1
                for d, k in enumerate(prof):
                    ways *= comb(num[d], k)
                sets += ways
        total += num[p] * factorial(6) * sets
    return f"{total % M}\n"


def small_space():
    """m 1..1000."""
    return [f"{m}\n" for m in range(1, 1001)]
