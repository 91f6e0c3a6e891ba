"""Model of centre_one_moves: the fewest swaps of neighbouring rows or neighbouring columns that
bring the single 1 of a 5x5 matrix of zeros to the centre.

Reference: breadth-first search over the places of the 1; a swap of rows i and i + 1 (or columns)
moves the 1 when it lies in one of them and leaves it otherwise.
"""
from collections import deque

from suite.model_kit import Reader


def read(r):
    a = [r.int("a", 0, 1) for _ in range(25)]
    r.require(sum(a) == 1, "not exactly one 1")
    r.end()
    return divmod(a.index(1), 5)


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    k = rng.randint(0, 24)
    a = ["1" if i == k else "0" for i in range(25)]
    sep = rng.choice(["row", "flat"])
    if sep == "flat":
        return " ".join(a) + rng.choice(["", "\n"])
    return "".join(" ".join(a[5 * i : 5 * i + 5]) + "\n" for i in range(5))


def reference(text):
    start = read(Reader(text))
    dist = {start: 0}
    queue = deque([start])
    while queue:
        r, c = queue.popleft()
        nexts = []
        for i in range(4):
            nexts.append((i + 1 if r == i else i if r == i + 1 else r, c))
            nexts.append((r, i + 1 if c == i else i if c == i + 1 else c))
        for nxt in nexts:
            if nxt not in dist:
                dist[nxt] = dist[(r, c)] + 1
                queue.append(nxt)
    return f"{dist[(2, 2)]}\n"


def small_space():
    """The 1 in each of the 25 cells."""
    for k in range(25):
        cells = ["1" if i == k else "0" for i in range(25)]
        yield "".join(" ".join(cells[5 * r : 5 * r + 5]) + "\n" for r in range(5))
