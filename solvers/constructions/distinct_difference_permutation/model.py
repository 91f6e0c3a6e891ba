"""Model of distinct_difference_permutation: a permutation of 1..n whose neighbouring elements
differ by exactly k distinct absolute values.

Reference: the chosen answer alternates smallest unused, largest unused, ... for k numbers, then
lists the unused numbers in steps of 1 in the direction the alternation was heading (upwards
after a smallest, downwards after a largest). check verifies the meaning: a permutation of 1..n
with exactly k distinct neighbour differences. all_answers lists every answer of n <= 7.
"""
import re
from itertools import permutations
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 2, 100000)
    k = r.int("k", 1, n - 1)
    r.end()
    return n, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 100000
        return f"{n} {rng.choice([1, 2, n - 1, n - 2, rng.randint(1, n - 1)])}\n"
    n = rng.choice([2, 3, 4, 5, rng.randint(2, 30)])
    return f"{n} {rng.choice([1, n - 1, rng.randint(1, n - 1)])}\n"


def reference(text):
    n, k = read(Reader(text))
    unused = list(range(1, n + 1))
    out = []
    for c in range(k):
        out.append(unused.pop(0) if c % 2 == 0 else unused.pop())
    out += unused if k % 2 == 1 else unused[::-1]
    return "".join(f"{v} " for v in out)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def check(text, output):
    n, k = read(Reader(text))
    p = plain_ints(tokens(output))
    if p is None or sorted(p) != list(range(1, n + 1)):
        return "not a permutation of 1..n"
    diffs = {abs(a - b) for a, b in zip(p, p[1:])}
    if len(diffs) != k:
        return f"{len(diffs)} distinct differences, not {k}"
    return None


def all_answers(text):
    """Every answer of n <= 7: all n! permutations tried."""
    n, k = read(Reader(text))
    if n > 7:
        return None
    return {
        tuple(map(str, p))
        for p in permutations(range(1, n + 1))
        if len({abs(a - b) for a, b in zip(p, p[1:])}) == k
    }


def small_space():
    """Every instance with n up to 60."""
    return [f"{n} {k}\n" for n in range(2, 61) for k in range(1, n)]
