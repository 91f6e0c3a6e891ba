"""Model of mirror_permutation: a permutation p of 1..n with p[p[i]] = n - i + 1, or -1.

Reference: the chosen permutation, told as its cycles: for odd i up to n / 2 the 4-cycle
i -> i + 1 -> n - i + 1 -> n - i -> i, and the middle fixed when n is odd; -1 when n mod 4 is 2
or 3. check() verifies by meaning: a permutation of 1..n with p[p[i]] = n - i + 1 for every i,
and -1 only where none exists (searched over all permutations for n <= 7, by the 4-cycle
argument beyond). all_answers lists every mirror permutation of n <= 8 by trying all n!.
"""
import re
from itertools import permutations
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 1, 100000)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([100000, 99997, 99999, 99998])}\n"
    return f"{rng.choice([1, 2, 3, 4, 5, 6, 7, 8, 9, rng.randint(1, 200)])}\n"


def reference(text):
    n = read(Reader(text))
    if n % 4 in (2, 3):
        return "-1\n"
    p = [0] * (n + 1)
    for i in range(1, n // 2 + 1, 2):
        p[i], p[i + 1], p[n - i + 1], p[n - i] = i + 1, n - i + 1, n - i, i
    if n % 2:
        p[n // 2 + 1] = n // 2 + 1
    return " ".join(map(str, p[1:])) + "\n"


def exists(n):
    if n <= 7:
        return any(
            all(q[q[i] - 1] == n - i for i in range(n)) for q in permutations(range(1, n + 1))
        )
    return n % 4 in (0, 1)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def check(text, output):
    n = read(Reader(text))
    toks = tokens(output)
    if toks == ["-1"]:
        return "a mirror permutation exists" if exists(n) else None
    p = plain_ints(toks)
    if p is None or len(p) != n:
        return f"not -1 and not {n} integers"
    if sorted(p) != list(range(1, n + 1)):
        return "not a permutation of 1..n"
    p = [0] + p
    bad = [i for i in range(1, n + 1) if p[p[i]] != n - i + 1]
    return f"p[p[{bad[0]}]] != n - {bad[0]} + 1" if bad else None


def all_answers(text):
    """Every mirror permutation of a small n (all n! permutations tried), or -1 where none is."""
    n = read(Reader(text))
    if n > 8:
        return None
    found = {
        tuple(map(str, q))
        for q in permutations(range(1, n + 1))
        if all(q[q[i] - 1] == n - i for i in range(n))
    }
    return found or {("-1",)}


def small_space():
    """The sizes 1..2000."""
    return [f"{n}\n" for n in range(1, 2001)]
