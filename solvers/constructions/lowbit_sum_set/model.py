"""Model of lowbit_sum_set: distinct integers from 1..limit whose lowbits (largest power of two
dividing each) add up to sum, or -1.

Reference: the chosen set goes through the lowbit classes p = 1, 2, 4, ... (p, 3p, 5p, ... up to
limit), taking, while some amount is still missing, every number of a class but its last, and the
last one only when the missing amount has bit p. check() verifies by meaning: the numbers are
distinct, within 1..limit, their lowbits add up to sum; and -1 only where no subset of 1..limit
reaches sum (the reachable lowbit sums found by a bounded knapsack over the class sizes, as a
bitset). The numbers may come in any order. all_answers lists every answer of limits up to 7.
"""
import re
from itertools import combinations, permutations
from math import factorial
from suite.model_kit import Reader, tokens


def read(r):
    total = r.int("sum", 1, 100000)
    limit = r.int("limit", 1, 100000)
    r.end()
    return total, limit


def validate(text):
    return Reader.check(text, read)


def lowbit(x):
    return x & -x


def generate(rng, size):
    if size == "max":
        limit = rng.choice([100000, rng.randint(1, 100000)])
    else:
        limit = rng.choice([1, 2, 3, 4, 5, 8, rng.randint(1, 40)])
    full = sum(lowbit(x) for x in range(1, limit + 1))
    total = rng.choice([full, full + 1, full - 1, 1, 100000, rng.randint(1, full + 2)])
    return f"{min(100000, max(1, total))} {limit}\n"


def reference(text):
    total, limit = read(Reader(text))
    missing, chosen, p = total, [], 1
    while missing and p <= limit:
        members = list(range(p, limit + 1, 2 * p))
        for i, x in enumerate(members):
            last = i == len(members) - 1
            if missing and (not last or missing & p):
                chosen.append(x)
                missing -= p
        p *= 2
    if missing:
        return "-1"
    return f"{len(chosen)}\n" + "".join(f"{x} " for x in chosen)


def reachable(total, limit):
    """Whether some subset of 1..limit has lowbit sum total (bounded knapsack, bitset)."""
    mask = (1 << (total + 1)) - 1
    reach, p = 1, 1
    while p <= limit:
        count = len(range(p, limit + 1, 2 * p))
        chunk = 1
        while count > 0:  # binary splitting of the class's count
            take = min(chunk, count)
            reach = (reach | (reach << (take * p))) & mask
            count -= take
            chunk *= 2
        p *= 2
    return bool(reach >> total & 1)


def check(text, output):
    total, limit = read(Reader(text))
    toks = tokens(output)
    if toks == ["-1"]:
        return "a set exists" if reachable(total, limit) else None
    if (
        not toks
        or not all(re.fullmatch(r"[1-9][0-9]{0,8}", t) for t in toks)
        or int(toks[0]) != len(toks) - 1
    ):
        return "not -1 and not a count followed by that many positive integers"
    nums = [int(t) for t in toks[1:]]
    if len(set(nums)) != len(nums) or not all(x <= limit for x in nums):
        return "numbers not distinct or outside 1..limit"
    return None if sum(map(lowbit, nums)) == total else "lowbits do not add up to sum"


def all_answers(text, cap=20000):
    """Every answer of a limit up to 7: each subset of 1..limit with the right lowbit sum, in
    every order; None beyond cap answers."""
    total, limit = read(Reader(text))
    if not reachable(total, limit):
        return {("-1",)}
    if limit > 7:
        return None
    sets = [
        c
        for size in range(1, limit + 1)
        for c in combinations(range(1, limit + 1), size)
        if sum(map(lowbit, c)) == total
    ]
    if sum(factorial(len(c)) for c in sets) > cap:
        return None
    return {(str(len(c)),) + tuple(map(str, p)) for c in sets for p in permutations(c)}


def small_space():
    """Every instance with sum and limit up to 40."""
    return [f"{total} {limit}\n" for total in range(1, 41) for limit in range(1, 41)]
