"""Model of point_in_k_squares: a lattice point on the diagonal lying in exactly k of n squares
with corners (0, 0) and (a_i, a_i), or -1 when there is none.

Reference: for each candidate x among the sides (and 0), count the squares that contain (x, x)
directly; the answer is the candidate counted in exactly k squares. The squares are nested, so a
point (x, y) lies in exactly the squares with side >= max(x, y): any point found in k squares
gives the same count as a diagonal point at a side, and there is one only when k <= n.
Any lattice point in exactly k squares is a right answer (the solver's is on the diagonal):
check() counts the squares that contain the printed point, and accepts "-1" only when k > n.
"""
import itertools
import re

from suite.model_kit import Reader, tokens

INT_MAX = 2**31 - 1
LL_MAX = 2**63 - 1


def read(r):
    n = r.int("n", 1, 51)
    k = r.int("k", 1, INT_MAX)
    a = [r.int("a[i]", 1, LL_MAX) for _ in range(n)]
    r.require(len(set(a)) == n, "sides are not distinct")
    r.end()
    return n, k, a


def validate(text):
    return Reader.check(text, read)


def inside(a, x, y):
    return sum(1 for s in a if 0 <= x <= s and 0 <= y <= s)


def generate(rng, size):
    if size == "max":
        n = 51
        a = rng.sample(range(LL_MAX - 1000, LL_MAX + 1), n)
        k = rng.choice([1, 51, rng.randint(1, 51), 52, INT_MAX])
        return f"{n} {k}\n{' '.join(map(str, a))}\n"
    n = rng.choice([1, 2, 3, rng.randint(1, 8), rng.randint(1, 51)])
    hi = rng.choice([n, n + 3, 100, LL_MAX])
    a = (
        rng.sample(range(max(1, hi - 200), hi + 1), n)
        if hi > 200
        else rng.sample(range(1, hi + 1), n)
    )
    k = rng.choice([1, n, n + 1, rng.randint(1, n), rng.randint(1, n + 2), INT_MAX])
    return f"{n} {k}\n{' '.join(map(str, a))}\n"


def reference(text):
    n, k, a = read(Reader(text))
    # The largest candidate counted in exactly k squares: its count is k, and the solver's
    # choice (the k-th largest side) is the only side with that count.
    for x in sorted(a, reverse=True):
        if inside(a, x, x) == k:
            return f"{x} {x}"
    return "-1"


def all_answers(text):
    """Every point in exactly k squares: 0 <= x, y <= the k-th largest side, and max(x, y) beyond
    the next smaller side; None when there are more than 5000."""
    n, k, a = read(Reader(text))
    if k > n:
        return {("-1",)}
    sides = sorted(a, reverse=True) + [-1]
    top, below = sides[k - 1], sides[k]
    if (top + 1) ** 2 - (below + 1) ** 2 > 5000:
        return None
    return {(str(x), str(y)) for x in range(top + 1) for y in range(top + 1) if max(x, y) > below}


PLAIN = re.compile(r"0|-?[1-9][0-9]*")


def check(text, output):
    n, k, a = read(Reader(text))
    words = tokens(output)
    if words == ["-1"]:
        return None if k > n else "answered -1 although a point exists"
    if len(words) != 2 or not all(PLAIN.fullmatch(w) for w in words):
        return "not a point of two integers, nor -1"
    x, y = map(int, words)
    c = inside(a, x, y)
    return None if c == k else f"({x}, {y}) lies in {c} squares, not {k}"


def small_space():
    """Every 1 to 3 distinct sides in 1..4, in every order, with k from 1 to n + 1."""
    for n in range(1, 4):
        for a in itertools.permutations(range(1, 5), n):
            for k in range(1, n + 2):
                yield f"{n} {k}\n{' '.join(map(str, a))}\n"
