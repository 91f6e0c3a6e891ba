"""Model of distinct_first_letter_split: a string cut into exactly k non-empty consecutive pieces
whose first letters are all different, or "NO".

Reference: the pieces are cut as the task says, at the first occurrence of each new letter from
the left, the rest going to the last piece; such a split exists exactly when q has at least k
different letters (each piece's first letter is a different letter of q). check() verifies the
pieces: k of them, non-empty, spelling q, first letters pairwise different.
"""
import string

from model_kit import Reader

INT_MAX = 2 ** 31 - 1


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
    if output == "NO\n":
        return None if len(set(q)) < k else "a split exists"
    lines = output.split("\n")
    pieces = lines[1:]
    if lines[0] != "YES" or len(pieces) != k or "".join(pieces) != q or "" in pieces:
        return "not k non-empty pieces spelling q"
    if len({p[0] for p in pieces}) != k:
        return "two pieces start with the same letter"
    return None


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
