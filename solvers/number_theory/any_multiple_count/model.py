"""Model of any_multiple_count: how many of 1..d are divisible by at least one of k, l, m, n.

Reference: for d up to 20000, test every i. Beyond, a different exact method than the solver's
inclusion-exclusion: when the lcm L of the four numbers is at most 10^6, the pattern repeats
every L, so count one period by testing and the rest of d by whole periods; otherwise gather
the multiples of each number up to d in one set and take its size (when there are at most
2 * 10^6). Past both, the reference gives up (reported as out of reach, which the stress tool
treats like an answer past its time budget); the generators stay within them.
"""
from itertools import product
from math import lcm

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    vals = [r.int(name, 1, INT_MAX) for name in ("k", "l", "m", "n", "d")]
    r.end()
    return vals


def validate(text):
    return Reader.check(text, read)


def hits(i, nums):
    return any(i % v == 0 for v in nums)


def reference(text):
    k, l, m, n, d = read(Reader(text))
    nums = (k, l, m, n)
    if d <= 20000:
        return str(sum(1 for i in range(1, d + 1) if hits(i, nums)))
    period = lcm(*nums)
    if period <= 10**6:
        per = sum(1 for i in range(1, period + 1) if hits(i, nums))
        return str(d // period * per + sum(1 for i in range(1, d % period + 1) if hits(i, nums)))
    if sum(d // v for v in nums) <= 2 * 10**6:
        seen = set()
        for v in nums:
            seen.update(range(v, d + 1, v))
        return str(len(seen))
    raise MemoryError("too many multiples for this reference")


def generate(rng, size):
    if size == "max":
        d = INT_MAX
        nums = [
            rng.choice([INT_MAX, rng.randint(5000, INT_MAX), rng.randint(5000, 20000)])
            for _ in range(4)
        ]
        if rng.random() < 0.5:
            nums = [rng.choice([1, 2, 3, 4, 6, 8, 12, 24, 5, 7]) for _ in range(4)]
        return " ".join(map(str, nums + [d])) + "\n"
    nums = [
        rng.choice([1, 2, 3, 4, 5, 6, 7, 10, rng.randint(1, 30), rng.randint(1, 1000)])
        for _ in range(4)
    ]
    if rng.random() < 0.2:
        nums = [nums[0]] * 4
    d = rng.choice(
        [1, 2, 6, 7, 24, rng.randint(1, 100), rng.randint(1, 20000), rng.randint(1, INT_MAX)]
    )
    if d > 20000 and lcm(*nums) > 10**6 and sum(d // v for v in nums) > 2 * 10**6:
        d = rng.randint(1, 20000)
    return " ".join(map(str, nums + [d])) + "\n"


def small_space():
    """k, l, m, n from 1 to 4 and d from 1 to 6."""
    return (
        f"{k} {l} {m} {n} {d}\n"
        for k, l, m, n in product(range(1, 5), repeat=4)
        for d in range(1, 7)
    )
