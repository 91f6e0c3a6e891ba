"""Model of gcd_pair_sum: n distinct positive integers whose pairs (a1, a2), (a3, a4), ... have
gcds adding up to k, or -1.

Reference: the chosen answer opens with the pair (x, 2x), x = k - (n // 2 - 1), and continues
with 2x + 1, 2x + 2, ... so that every later pair is two consecutive integers (gcd 1). check()
verifies by meaning: n distinct positive integers whose pair gcds add up to k; and -1 only where
none exist: each of the n // 2 pairs adds at least 1, and any larger total is open to a first
pair (x, 2x), so a set exists exactly when k >= n // 2, except that a lone number adds nothing.
The task bounds no value, so where a set exists there are endlessly many; all_answers lists the
single answer -1 of the other instances, and bounded_answers those with small values.
"""
import itertools
from math import gcd
import re
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 1, 100000)
    k = r.int("k", 0, 100000000)
    r.end()
    return n, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = (
        rng.choice([100000, 99999])
        if size == "max"
        else rng.choice([1, 2, 3, 4, 5, rng.randint(1, 30)])
    )
    k = rng.choice([0, 1, n // 2, n // 2 - 1, n // 2 + 1, 100000000, rng.randint(0, 3 * n)])
    return f"{n} {max(0, k)}\n"


def reference(text):
    n, k = read(Reader(text))
    if k < n // 2 or (n == 1 and k != 0):
        return "-1"
    x = k - (n // 2 - 1)
    return "".join(f"{v} " for v in [x] + [2 * x + i for i in range(n - 1)])


def check(text, output):
    n, k = read(Reader(text))
    possible = (k >= n // 2) if n > 1 else k == 0
    toks = tokens(output)
    if toks == ["-1"]:
        return "a sequence exists" if possible else None
    if len(toks) != n or not all(re.fullmatch(r"[1-9][0-9]{0,99}", t) for t in toks):
        return f"not -1 and not {n} positive integers"
    a = [int(t) for t in toks]
    if len(set(a)) != n:
        return "the integers are not distinct"
    got = sum(gcd(a[i], a[i + 1]) for i in range(0, n - 1, 2))
    return None if got == k else f"pair gcds add up to {got}"


def all_answers(text):
    """-1 where no sequence exists; otherwise the answers are endless (the task bounds no value:
    any first pair (x, 2x) far enough out will do), so none are listed."""
    n, k = read(Reader(text))
    return None if ((k >= n // 2) if n > 1 else k == 0) else {("-1",)}


def bounded_answers(text):
    """For n up to 4 where a set exists: every sequence of n distinct values from 1 to B whose
    pair gcds add up to k, B the larger of 6 and the reference's largest value (at most 14); the
    region holds every sequence of n integers from -1 to B, and -1 alone."""
    n, k = read(Reader(text))
    bound = max(6, 2 * (k - (n // 2 - 1)) + n - 2)
    if n > 4 or bound > 14 or not ((k >= n // 2) if n > 1 else k == 0):
        return None
    answers = {
        tuple(map(str, a))
        for a in itertools.permutations(range(1, bound + 1), n)
        if sum(gcd(a[i], a[i + 1]) for i in range(0, n - 1, 2)) == k
    }

    def within(toks):
        return all(re.fullmatch(r"-?[0-9]+", t) and -1 <= int(t) <= bound for t in toks)

    return answers, within


def small_space():
    """Every instance with n up to 20 and k up to 60."""
    return [f"{n} {k}\n" for n in range(1, 21) for k in range(61)]
