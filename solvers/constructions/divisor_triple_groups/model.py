"""Model of divisor_triple_groups: split n numbers from 1..7 into triples a < b < c with a | b and
b | c, or -1.

Reference: the triples from 1..7 are found by search (136, 124, 126 only); a 4 fits only 124 and
a 3 only 136, so the group counts are forced, and a split exists when these counts use up every
number exactly. The chosen split prints, when there are 2s and 3s but no 4s, the 126 groups
before the 136 groups; otherwise the 136 groups, then 124, then 126. check() verifies by
meaning: each group is a triple a < b < c with a | b | c, written in that order, and the groups,
in any order, use up exactly the input's numbers; -1 only where the reference finds no split.
all_answers lists every order of the groups of small instances.
"""
from collections import Counter
from itertools import combinations, permutations
from math import factorial
from suite.model_kit import Reader, tokens

UNREACHED = {"n max": "2^31 - 2 numbers would take four gigabytes of input"}


def read(r):
    n = r.int("n", 3, 2**31 - 1)
    r.require(n % 3 == 0, "n is not a multiple of 3")
    a = [r.int("a[i]", 1, 7) for _ in range(n)]
    r.end()
    return a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    s = 10000 if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 6)])
    kinds = [(1, 2, 4), (1, 2, 6), (1, 3, 6)]
    picks = rng.choice([kinds, kinds[:1], kinds[1:], [kinds[0], kinds[2]]])
    a = [v for _ in range(s) for v in rng.choice(picks)]
    if rng.random() < 0.4:  # spoil it: change one number
        a[rng.randrange(len(a))] = rng.randint(1, 7)
    rng.shuffle(a)
    return f"{len(a)}\n" + " ".join(map(str, a)) + "\n"


TRIPLES = [t for t in combinations(range(1, 8), 3) if t[1] % t[0] == 0 and t[2] % t[1] == 0]
assert TRIPLES == [(1, 2, 4), (1, 2, 6), (1, 3, 6)]


def reference(text):
    a = read(Reader(text))
    have, s = Counter(a), len(a) // 3
    # a 4 fits only (1, 2, 4) and a 3 only (1, 3, 6); the remaining groups must be (1, 2, 6)
    counts = {(1, 2, 4): have[4], (1, 3, 6): have[3], (1, 2, 6): s - have[4] - have[3]}
    used = Counter()
    for t, k in counts.items():
        for v in t:
            used[v] += k
    if min(counts.values()) < 0 or used != have:
        return "-1"
    order = [(1, 3, 6), (1, 2, 4), (1, 2, 6)]
    if have[2] and have[3] and not have[4]:
        order = [(1, 2, 6), (1, 3, 6)]
    return "".join(f"{t[0]} {t[1]} {t[2]}\n" * counts[t] for t in order)


def check(text, output):
    a = read(Reader(text))
    toks = tokens(output)
    if toks == ["-1"]:
        return "a split exists" if reference(text) != "-1" else None
    if len(toks) != len(a) or not all(t in "1234567" and len(t) == 1 for t in toks):
        return f"not -1 and not {len(a) // 3} triples of numbers from 1..7"
    groups = [tuple(int(v) for v in toks[i : i + 3]) for i in range(0, len(toks), 3)]
    for t in groups:
        if t not in TRIPLES:
            return f"{t} is not a divisor triple a < b < c"
    used = Counter(v for t in groups for v in t)
    return None if used == Counter(a) else "the triples do not use up exactly the numbers"


def all_answers(text, cap=5000):
    """Every order of the forced groups (their counts are fixed, see reference); None beyond cap
    orders."""
    out = reference(text)
    if out == "-1":
        return {("-1",)}
    groups = [tuple(line.split()) for line in out.split("\n") if line]
    orders = factorial(len(groups))
    for t in set(groups):
        orders //= factorial(groups.count(t))
    if orders > cap:
        return None
    return (
        {tuple(v for t in order for v in t) for order in set(permutations(groups))}
        if len(groups) <= 8
        else None
    )


def small_space():
    """Every list of three numbers."""
    return [f"3\n{a} {b} {c}\n" for a in range(1, 8) for b in range(1, 8) for c in range(1, 8)]
