"""Model of descent_count_permutation: for each pair n k, a permutation of 1..n with exactly k
descents (positions where a value is greater than the next).

Reference: the chosen permutation: the increasing run 1 .. n - k - 1 followed by the decreasing
run n, n - 1, .., n - k. check() verifies by meaning: a permutation of 1..n with exactly k
descents (the answers of all pairs read as one run of tokens, split by the n of each pair).
all_answers lists every answer of pairs with n <= 7.
"""
import re
from itertools import permutations, product
from suite.model_kit import Invalid, Reader, tokens


def read_one(r):
    n = r.int("n", 1, 100000)
    k = r.int("k", 0, 99999)
    r.require(k < n, "k is not below n")
    return n, k


def read(r):
    pairs = [read_one(r)]
    while not r.at_end():
        pairs.append(read_one(r))
    r.end()
    return pairs


def validate(text):
    return Reader.check(text, read)


def answer(n, k):
    p = list(range(1, n - k)) + list(range(n, n - k - 1, -1))
    return " ".join(map(str, p)) + "\n"


def reference(text):
    return "".join(answer(n, k) for n, k in read(Reader(text)))


def partial(text):
    r, out = Reader(text), []
    try:
        while not r.at_end():
            out.append(answer(*read_one(r)))
    except Invalid:
        pass
    return "".join(out)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def check(text, output):
    pairs = read(Reader(text))
    values = plain_ints(tokens(output))
    if values is None or len(values) != sum(n for n, _ in pairs):
        return "not one permutation of 1..n per pair"
    at = 0
    for n, k in pairs:
        p, at = values[at : at + n], at + n
        if sorted(p) != list(range(1, n + 1)):
            return f"pair {n} {k}: not a permutation of 1..n"
        d = sum(1 for x, y in zip(p, p[1:]) if x > y)
        if d != k:
            return f"pair {n} {k}: {d} descents"
    return None


def all_answers(text, cap=20000):
    """Every answer of small pairs: for each pair the permutations of 1..n (n <= 7) with k
    descents, one after another; None beyond cap answers."""
    pairs = read(Reader(text))
    if max(n for n, _ in pairs) > 7:
        return None
    each = [
        [p for p in permutations(range(1, n + 1)) if sum(1 for x, y in zip(p, p[1:]) if x > y) == k]
        for n, k in pairs
    ]
    total = 1
    for e in each:
        total *= len(e)
    if total > cap:
        return None
    return {tuple(str(v) for p in choice for v in p) for choice in product(*each)}


def one(rng, size):
    n = (
        rng.choice([100000, rng.randint(1, 100000)])
        if size == "max"
        else rng.choice([1, 2, 3, 5, rng.randint(1, 30)])
    )
    k = rng.choice([0, n - 1, rng.randrange(n), min(1, n - 1)])
    return f"{n} {k}"


def generate(rng, size):
    count = rng.choice([1, 1, 2, 4]) if size == "small" else 2
    return rng.choice(["\n", " "]).join(one(rng, size) for _ in range(count)) + "\n"


def small_space():
    """Every single pair with n up to 60."""
    return [f"{n} {k}\n" for n in range(1, 61) for k in range(n)]
