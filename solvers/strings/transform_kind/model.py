"""Model of transform_kind: whether deletions alone ("automaton"), swaps alone ("array"), both
("both") or neither ("need tree") turn a word s into a different word t.

Reference: deletions alone suffice when t is a subsequence of s; swaps alone when t is a
rearrangement of s; both when t's letters are among s's (as a multiset); otherwise neither.
"""
import itertools
import string
from collections import Counter

from suite.model_kit import Reader


def read(r):
    s = r.word("s", string.ascii_lowercase, 1, 100)
    t = r.word("t", string.ascii_lowercase, 1, 100)
    r.require(s != t, "s and t are the same word")
    r.end()
    return s, t


def validate(text):
    return Reader.check(text, read)


def is_subsequence(t, s):
    rest = iter(s)
    return all(c in rest for c in t)


def reference(text):
    s, t = read(Reader(text))
    if is_subsequence(t, s):
        return "automaton\n"
    if sorted(s) == sorted(t):
        return "array\n"
    if not Counter(t) - Counter(s):
        return "both\n"
    return "need tree\n"


def generate(rng, size):
    pool = rng.choice(["ab", "abc", "a", string.ascii_lowercase])
    n = 100 if size == "max" else rng.choice([1, 2, 3, 5, rng.randint(1, 10)])
    s = "".join(rng.choice(pool) for _ in range(n))
    kind = rng.choice(["sub", "perm", "both", "random"])
    if kind == "sub":
        t = "".join(c for c in s if rng.random() < 0.6)
    elif kind == "perm":
        t = "".join(rng.sample(s, len(s)))
    elif kind == "both":
        t = "".join(rng.sample(s, rng.randint(1, len(s))))
    else:
        t = "".join(rng.choice(pool) for _ in range(rng.randint(1, n)))
    if not t or t == s:
        t = s + rng.choice(pool) if len(s) < 100 else s[:-1]
    return f"{s}\n{t}\n"


def small_space():
    """Every pair of different words of at most four letters over 'ab'."""
    ws = ["".join(w) for n in range(1, 5) for w in itertools.product("ab", repeat=n)]
    for s in ws:
        for t in ws:
            if s != t:
                yield f"{s}\n{t}\n"
