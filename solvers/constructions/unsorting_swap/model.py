"""Model of unsorting_swap: two positions holding different values whose exchange leaves the
array neither non-decreasing nor non-increasing, or -1.

Reference: the chosen pair: q is the first position whose value differs from the one before; when
q is the last position the answer is 2 and q; otherwise the first r (other than q) whose exchange
with q leaves the array unsorted, printed "r q". check() verifies by meaning: two positions of
different values whose exchange leaves the array unsorted; and -1 only where no pair works
(every pair tried up to 8 values; from 4 values on an exchange exists unless all values are
equal, which a search over all arrays of three values of lengths 4..8 confirms, and check() uses
that beyond 8 values). The two positions may come in either order. all_answers lists every
working exchange of arrays up to 12 values.
"""
import re
from itertools import product
from suite.model_kit import Reader, tokens

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 1, 100000)
    a = [r.int("a[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def is_sorted(a):
    return all(x <= y for x, y in zip(a, a[1:])) or all(x >= y for x, y in zip(a, a[1:]))


def swapped(a, i, j):
    b = list(a)
    b[i], b[j] = b[j], b[i]
    return b


def generate(rng, size):
    if size == "max":
        n = 100000
        kind = rng.choice(["equal", "last", "up", "random"])
        if kind == "equal":
            a = [INT_MIN] * n
        elif kind == "last":
            a = [INT_MAX] * (n - 1) + [INT_MIN]
        elif kind == "up":
            a = list(range(INT_MAX - n + 1, INT_MAX + 1))
        else:
            a = [rng.randint(INT_MIN, INT_MAX) for _ in range(n)]
    else:
        n = rng.choice([1, 2, 3, 3, 4, rng.randint(1, 8), rng.randint(1, 30)])
        vals = rng.choice([[0, 1], [0, 1, 2], [INT_MIN, INT_MAX], [5], list(range(-3, 4))])
        a = [rng.choice(vals) for _ in range(n)]
        if rng.random() < 0.3:
            a.sort(reverse=rng.random() < 0.5)
    return f"{n}\n{' '.join(map(str, a))}\n"


def reference(text):
    n, a = read(Reader(text))
    q = next((i for i in range(1, n) if a[i] != a[i - 1]), None)
    if n <= 2 or q is None:
        return "-1"
    if q == n - 1:
        return f"2 {n}"
    for r in range(n):
        if r != q and not is_sorted(swapped(a, r, q)):
            return f"{r + 1} {q + 1}"
    return "-1"


def exchange_exists(a):
    n = len(a)
    if n <= 8:
        return any(
            a[i] != a[j] and not is_sorted(swapped(a, i, j))
            for i in range(n)
            for j in range(i + 1, n)
        )
    return len(set(a)) > 1


def check(text, output):
    n, a = read(Reader(text))
    toks = tokens(output)
    if toks == ["-1"]:
        return "an exchange exists" if exchange_exists(a) else None
    if len(toks) != 2 or not all(re.fullmatch(r"[1-9][0-9]{0,8}", t) for t in toks):
        return "not -1 and not two positions"
    i, j = int(toks[0]) - 1, int(toks[1]) - 1
    if not (i < n and j < n) or a[i] == a[j]:
        return "not two positions of different values"
    return "the exchange leaves the array sorted" if is_sorted(swapped(a, i, j)) else None


def all_answers(text):
    """Every working exchange of an array of at most 12 values, its positions in either order."""
    n, a = read(Reader(text))
    if n > 12:
        return None
    found = {
        (str(i + 1), str(j + 1))
        for i in range(n)
        for j in range(n)
        if a[i] != a[j] and not is_sorted(swapped(a, i, j))
    }
    return found or {("-1",)}


def small_space():
    """Every array of up to 6 values from 1..3."""
    return [
        f"{n}\n" + " ".join(map(str, a)) + "\n"
        for n in range(1, 7)
        for a in product((1, 2, 3), repeat=n)
    ]
