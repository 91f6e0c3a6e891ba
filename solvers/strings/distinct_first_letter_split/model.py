"""Model of distinct_first_letter_split: a string cut into exactly k non-empty consecutive pieces
whose first letters are all different, or "NO".

Reference: the pieces are cut as the task says, at the first occurrence of each new letter from
the left, the rest going to the last piece; such a split exists exactly when q has at least k
different letters (each piece's first letter is a different letter of q). Any such split is a
right answer: check() verifies the pieces (k of them, non-empty, spelling q, first letters
pairwise different), and all_answers() lists every split of a short q.
"""
import itertools
import math
import string

from suite.model_kit import Reader, tokens

INT_MAX = 2**31 - 1


def read(r):
    k = r.int("k", 1, INT_MAX)
    q = r.word("q", string.ascii_lowercase, 1, 100)
    r.end()
    return k, q


def validate(text):
    return Reader.check(text, read)


def reference(text):
    k, q = read(Reader(text))
    firsts = [i for i, c in enumerate(q) if c not in q[:i]]
    if len(firsts) < k:
        return "NO\n"
    cuts = firsts[:k] + [len(q)]
    return "YES\n" + "\n".join(q[a:b] for a, b in zip(cuts, cuts[1:]))


def check(text, output):
    k, q = read(Reader(text))
    words = tokens(output)
    if words == ["NO"]:
        return None if len(set(q)) < k else "a split exists"
    pieces = words[1:]
    if words[:1] != ["YES"] or len(pieces) != k or "".join(pieces) != q:
        return "not YES and k non-empty pieces spelling q"
    if len({p[0] for p in pieces}) != k:
        return "two pieces start with the same letter"
    return None


def all_answers(text, cap=2000):
    """Every split of a short q: each choice of k - 1 cut positions whose pieces start with
    different letters."""
    k, q = read(Reader(text))
    if len(set(q)) < k:
        return {("NO",)}
    if math.comb(len(q) - 1, k - 1) > cap:
        return None
    found = set()
    for cuts in itertools.combinations(range(1, len(q)), k - 1):
        bounds = (0,) + cuts + (len(q),)
        pieces = [q[a:b] for a, b in zip(bounds, bounds[1:])]
        if len({p[0] for p in pieces}) == k:
            found.add(("YES", *pieces))
    return found


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, 5, rng.randint(1, 12)])
    pool = rng.choice(["a", "ab", "abc", string.ascii_lowercase])
    q = "".join(rng.choice(pool) * rng.choice([1, 1, 2]) for _ in range(n))[:n]
    distinct = len(set(q))
    k = rng.choice([1, distinct, distinct + 1, max(1, distinct - 1), rng.randint(1, 27), INT_MAX])
    if size == "max":
        q = "".join(rng.choice(string.ascii_lowercase) for _ in range(100))
        k = rng.choice([26, len(set(q)), INT_MAX, 1])
    return f"{k}\n{q}\n"


def small_space():
    """Every q of at most five letters over 'abc', k from 1 to 4."""
    for length in range(1, 6):
        for q in itertools.product("abc", repeat=length):
            for k in range(1, 5):
                yield f"{k}\n" + "".join(q) + "\n"
