"""Model of snake_tube_cover: split an n x m grid into k tubes (paths of at least two
side-neighbouring cells) covering every cell once.

Reference: the chosen split lists the cells in snake order (odd rows left to right, even rows
right to left), gives the first k - 1 tubes two cells each and the last tube the rest. check()
verifies by meaning: k tubes, each of at least two cells with consecutive cells sharing a side,
together covering every cell of the grid exactly once, in any order of the tubes and of each
tube's cells along it. all_answers lists every answer of grids of at most 9 cells.
"""
import re
from itertools import permutations, product
from math import factorial
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 2, 300)
    m = r.int("m", 2, 300)
    k = r.int("k", 1, n * m // 2)
    r.end()
    return n, m, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n, m = rng.choice([(300, 300), (300, 2), (2, 300)])
    else:
        n, m = rng.choice([2, 3, rng.randint(2, 7)]), rng.choice([2, 3, rng.randint(2, 7)])
    k = rng.choice([1, 2, n * m // 2, n * m // 2 - 1, rng.randint(1, n * m // 2)])
    return f"{n} {m} {max(1, k)}\n"


def reference(text):
    n, m, k = read(Reader(text))
    cells = [
        (r, c) for r in range(1, n + 1) for c in (range(1, m + 1) if r % 2 else range(m, 0, -1))
    ]
    tubes = [cells[2 * i : 2 * i + 2] for i in range(k - 1)] + [cells[2 * (k - 1) :]]
    return "".join(f"{len(t)} " + "".join(f"{r} {c} " for r, c in t) + "\n" for t in tubes)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def check(text, output):
    n, m, k = read(Reader(text))
    v = plain_ints(tokens(output))
    if v is None:
        return "not integers"
    seen, at = set(), 0
    for tube in range(k):
        if at >= len(v) or v[at] < 2 or at + 1 + 2 * v[at] > len(v):
            return f"tube {tube + 1} is not a count of at least 2 and that many cells"
        cells = list(zip(v[at + 1 : at + 1 + 2 * v[at] : 2], v[at + 2 : at + 1 + 2 * v[at] : 2]))
        at += 1 + 2 * v[at]
        for a, b in zip(cells, cells[1:]):
            if abs(a[0] - b[0]) + abs(a[1] - b[1]) != 1:
                return f"cells {a} and {b} do not share a side"
        for r, c in cells:
            if not (1 <= r <= n and 1 <= c <= m) or (r, c) in seen:
                return f"cell {(r, c)} is outside the grid or used twice"
            seen.add((r, c))
    if at != len(v):
        return f"more than {k} tubes"
    return None if len(seen) == n * m else "not every cell covered"


def all_answers(text, cap=20000):
    """Every answer of a grid of at most 9 cells: each split into k paths (found by covering the
    first free cell with every path through free cells that holds it), its tubes in every order
    and each tube walked either way; None beyond cap answers."""
    n, m, k = read(Reader(text))
    if n * m > 9:
        return None
    cells = [(r, c) for r in range(1, n + 1) for c in range(1, m + 1)]
    paths = []

    def grow(path):
        if len(path) >= 2 and path[0] < path[-1]:
            paths.append(tuple(path))
        r, c = path[-1]
        for nxt in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if nxt in cells and nxt not in path:
                grow(path + [nxt])

    for cell in cells:
        grow([cell])
    splits = []

    def cover(free, chosen):
        if len(chosen) == k or not free:
            if len(chosen) == k and not free:
                splits.append(chosen)
            return
        first = min(free)
        for p in paths:
            if first in p and free.issuperset(p):
                cover(free - set(p), chosen + [p])

    cover(frozenset(cells), [])
    if len(splits) * factorial(k) * 2**k > cap:
        return None
    out = set()
    for split in splits:
        for order in permutations(split):
            for ways in product((1, -1), repeat=k):
                out.add(
                    tuple(
                        str(x)
                        for p, w in zip(order, ways)
                        for x in (len(p),) + tuple(v for cell in p[::w] for v in cell)
                    )
                )
    return out


def small_space():
    """Every split of a grid of up to 8 rows and 8 columns."""
    return [
        f"{n} {m} {k}\n" for n in range(2, 9) for m in range(2, 9) for k in range(1, n * m // 2 + 1)
    ]
