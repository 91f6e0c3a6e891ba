"""Model of right_to_left_removal_min: points on a line are processed from right to left, each
removing every point to its left within its reach, removed points not processed; any number of
the rightmost points may be removed first. The fewest points removed in total.

Reference: try every number j of rightmost points removed first, then process the rest right to
left as told, and take the least total. A million points take close to a minute just to read
here, so "max" instances hold 300 points spread over the whole range of positions; the largest
count is left to the case table.
"""
from itertools import product, permutations

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 0, 1000001)
    points = {}
    for _ in range(n):
        x = r.int("position", 0, 1000000)
        reach = r.int("reach", 0, 2**31 - 1)
        r.require(x not in points, "two points at one position")
        points[x] = reach
    r.end()
    return points


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n, top = 300, 1000000
    else:
        n = rng.choice([0, 1, 2, 3, 7, rng.randint(0, 25)])
        top = rng.choice([n, 2 * n + 3, 100, 1000000])
    top = max(top, n - 1)
    positions = rng.sample(range(0, top + 1), n)
    if size == "max":
        positions[:2] = [0, 1000000]
        positions = list(set(positions))
    spread = max(1, top // max(n, 1))
    lines = []
    for x in positions:
        reach = rng.choice([0, 1, 2, spread, 3 * spread, rng.randint(0, 3 * spread), 2**31 - 1])
        lines.append(f"{x} {reach}\n")
    return f"{len(positions)}\n" + "".join(lines)


def reference(text):
    points = read(Reader(text))
    order = sorted(points)  # left to right
    best = None
    for j in range(len(order) + 1):
        alive = order[: len(order) - j]
        removed = j
        gone = set()
        for x in reversed(alive):
            if x in gone:
                continue
            for y in alive:
                if y < x and y >= x - points[x] and y not in gone:
                    gone.add(y)
        removed += len(gone)
        best = removed if best is None else min(best, removed)
    return f"{best}\n"


def small_space():
    """Up to three points at distinct positions 0..3, in every order, reaches 0..2 (0..1 for three
    points: each run walks the whole table of a million positions, so the space is kept to 313)."""
    for n in range(4):
        for positions in permutations(range(4), n):
            for reaches in product(range(3 if n < 3 else 2), repeat=n):
                yield f"{n}\n" + "".join(f"{x} {r}\n" for x, r in zip(positions, reaches))
