"""Model of hungry_sequence: n strictly increasing positive integers in which no later element is
divisible by an earlier one.

Reference: the chosen sequence starts at n + 1 and takes each time the smallest integer above the
previous one that is not a multiple of it. check() verifies by meaning: n values, strictly
increasing, positive, and no value has a multiple among the values (at once when the largest
value is below twice the smallest; else each value either walks its multiples up to the largest
value or divides every later value, whichever is fewer steps). Deciding this for any values at
all has no fast method known: beyond 4*10^7 steps in all, or for a value of over 1000 digits, the
check says it cannot verify the answer (a refusal). The task sets no bound on the values, so a small
instance has infinitely many answers: bounded_answers lists those with every value at most 2n + 6.
"""
import itertools
import re
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 1, 100000)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = rng.choice([100000, 99999]) if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 50)])
    return f"{n}\n"


def reference(text):
    n = read(Reader(text))
    seq = [n + 1]
    while len(seq) < n:
        v = seq[-1] + 1
        while v % seq[-1] == 0:
            v += 1
        seq.append(v)
    return "".join(f"{v} " for v in seq)


def check(text, output):
    n = read(Reader(text))
    toks = tokens(output)
    if len(toks) != n or not all(re.fullmatch(r"[1-9][0-9]*", t) for t in toks):
        return f"not {n} positive integers"
    if any(len(t) > 1000 for t in toks):
        return "a value of more than 1000 digits: too large to verify"
    a = [int(t) for t in toks]
    if any(x >= y for x, y in zip(a, a[1:])):
        return "not strictly increasing"
    top = a[-1]
    if 2 * a[0] > top:  # no multiple of any value other than itself is as small as the largest
        return None
    # Each value is held against the later ones the cheaper way: walking its multiples up to the
    # largest value, or dividing each later value by it.
    work = sum(min(top // v, n - i) for i, v in enumerate(a))
    if work > 40000000:
        return "values too large and too many to verify"
    values = set(a)
    for i, v in enumerate(a):
        if top // v <= n - i:
            later = (w for w in range(2 * v, top + 1, v) if w in values)
        else:
            later = (w for w in a[i + 1 :] if w % v == 0)
        w = next(later, None)
        if w is not None:
            return f"{w} is divisible by the earlier {v}"
    return None


def bounded_answers(text):
    """Every right answer with all values at most 2n + 6, for n up to 5: each n-subset of
    1..2n+6, in increasing order, in which no value divides a larger one."""
    n = read(Reader(text))
    if n > 5:
        return None
    bound = 2 * n + 6
    answers = {
        tuple(map(str, c))
        for c in itertools.combinations(range(1, bound + 1), n)
        if not any(b % a == 0 for a, b in itertools.combinations(c, 2))
    }

    def within(toks):
        return all(re.fullmatch(r"[0-9]+", t) and 1 <= int(t) <= bound for t in toks)

    return answers, within


def small_space():
    """The lengths 1..2000."""
    return [f"{n}\n" for n in range(1, 2001)]
