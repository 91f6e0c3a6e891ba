"""Model of snake_tube_cover: split an n x m grid into k tubes (paths of at least two
side-neighbouring cells) covering every cell once.

Reference: the chosen split lists the cells in snake order (odd rows left to right, even rows
right to left), gives the first k - 1 tubes two cells each and the last tube the rest. check()
verifies by meaning: k tubes, each of at least two cells with consecutive cells sharing a side,
together covering every cell of the grid exactly once.
"""
from model_kit import Reader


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
    cells = [(r, c) for r in range(1, n + 1)
             for c in (range(1, m + 1) if r % 2 else range(m, 0, -1))]
    tubes = [cells[2 * i:2 * i + 2] for i in range(k - 1)] + [cells[2 * (k - 1):]]
    return "".join(f"{len(t)} " + "".join(f"{r} {c} " for r, c in t) + "\n" for t in tubes)


def check(text, output):
    n, m, k = read(Reader(text))
    lines = output.split("\n")
    if lines[-1] != "" or len(lines) != k + 1:
        return "not k lines each ending with a newline"
    seen = set()
    for line in lines[:-1]:
        if not line.endswith(" "):
            return "a line does not end with a blank"
        v = [int(x) for x in line[:-1].split(" ")]
        cells = list(zip(v[1::2], v[2::2]))
        if v[0] < 2 or len(v) != 1 + 2 * v[0]:
            return f"tube {line!r} is not a count of at least 2 and that many cells"
        for a, b in zip(cells, cells[1:]):
            if abs(a[0] - b[0]) + abs(a[1] - b[1]) != 1:
                return f"cells {a} and {b} do not share a side"
        if len(set(cells)) != len(cells) or \
                any(not (1 <= r <= n and 1 <= c <= m) or (r, c) in seen for r, c in cells):
            return "a cell outside the grid or used twice"
        seen.update(cells)
    return None if len(seen) == n * m else "not every cell covered"
