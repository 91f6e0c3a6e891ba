"""Model of footprint_endpoints: a start block s and a stop block t of a walk, one block at a
time, that left a road's footprints ('R': last left to the right, 'L': last left to the left);
"0 0" when there is no footprint.

Reference: the answer chosen as the task says: all 'L': from the last footprint to the block
left of the stretch; all 'R': from the last footprint to the block beyond it; 'R' then 'L': from
the first 'R' to the last 'R'. check() verifies on short roads that a walk from s to t leaves
exactly these footprints, searching every walk (the blocks just beyond the two ends of the road
may be stood on, leaving no footprint, since a stretch may touch an end of the road).
"""
from collections import deque

from model_kit import Reader, WHITE


def read(r):
    n = r.int("n", 1, 1016)
    r.char("line break", WHITE, skip=False)
    road = "".join(r.char("block", ".LR", skip=False) for _ in range(n))
    if r.pos < len(r.text):
        r.char("the end of the road", WHITE, skip=False)
    stretch = road.strip(".")
    r.require("." not in stretch, "two separate stretches of footprints")
    r.require("LR" not in stretch, "an 'R' footprint follows an 'L' one")
    r.end()
    return n, road


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, road = read(Reader(text))
    marks = [i + 1 for i, c in enumerate(road) if c != "."]
    if not marks:
        return "0 0\n"
    first, last = marks[0], marks[-1]
    rs = [b for b in marks if road[b - 1] == "R"]
    if not rs:
        s, t = last, first - 1
    elif len(rs) == len(marks):
        s, t = last, last + 1
    else:
        s, t = first, rs[-1]
    return f"{s} {t}\n"


def check(text, output):
    n, road = read(Reader(text))
    s, t = map(int, output.split())
    if road.strip(".") == "" or n > 7:
        return None
    goal = tuple(road)
    start = (s, ("." * n))
    seen = {start}
    queue = deque([start])
    while queue:
        pos, marks = queue.popleft()
        if pos == t and marks == road:
            return None
        for step, mark in ((1, "R"), (-1, "L")):
            nxt = pos + step
            if not 0 <= nxt <= n + 1:
                continue
            left = marks if not 1 <= pos <= n else marks[:pos - 1] + mark + marks[pos:]
            state = (nxt, left)
            if state not in seen:
                seen.add(state)
                queue.append(state)
    return f"no walk from {s} to {t} leaves {''.join(goal)}"


def generate(rng, size):
    n = 1016 if size == "max" else rng.choice([1, 2, 3, 4, 5, 6, 7, rng.randint(1, 30)])
    length = rng.randint(0, n) if rng.random() < 0.9 else n
    rs = rng.randint(0, length)
    rs = rng.choice([rs, 0, length])
    start = rng.randint(0, n - length)
    road = "." * start + "R" * rs + "L" * (length - rs) + "." * (n - start - length)
    return str(n) + "\n" + road + rng.choice(["\n", "", "\r\n"])
