"""Model of king_shortest_path: the fewest moves of a chess king between two squares, and the
moves, every diagonal one first, then the straight ones.

Reference: the fewest moves by breadth-first search over the 64 squares; the moves by walking
from the start, stepping diagonally towards the target while both the column and the row still
differ, then straight. check() replays the printed moves on the board.
"""
from collections import deque

from model_kit import Reader

COLS = "abcdefgh"
DIRS = {"R": (1, 0), "L": (-1, 0), "U": (0, 1), "D": (0, -1)}


def read(r):
    c1 = r.char("start column", COLS, skip=False)
    r1 = r.int("start row", 1, 8)
    c2 = r.char("target column", COLS)
    r2 = r.int("target row", 1, 8)
    r.end()
    return (COLS.index(c1), r1), (COLS.index(c2), r2)


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    def square():
        return rng.choice(COLS[0] + COLS[-1] + COLS) + str(rng.choice([1, 8, rng.randint(1, 8)]))
    a = square()
    b = a if rng.random() < 0.1 else square()
    if rng.random() < 0.3:
        b = rng.choice([a[0] + str(rng.randint(1, 8)), rng.choice(COLS) + a[1]])
    return a + rng.choice(["\n", "\n", " ", "", "\r\n"]) + b + rng.choice(["\n", ""])


def distance(a, b):
    dist = {a: 0}
    queue = deque([a])
    while queue:
        x, y = queue.popleft()
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                nxt = (x + dx, y + dy)
                if 0 <= nxt[0] < 8 and 1 <= nxt[1] <= 8 and nxt not in dist:
                    dist[nxt] = dist[(x, y)] + 1
                    queue.append(nxt)
    return dist[b]


def reference(text):
    a, b = read(Reader(text))
    lines = [str(distance(a, b))]
    (x, y), (tx, ty) = a, b
    while x != tx and y != ty:
        h = "R" if tx > x else "L"
        v = "U" if ty > y else "D"
        lines.append(h + v)
        x, y = x + DIRS[h][0], y + DIRS[v][1]
    while (x, y) != (tx, ty):
        s = "R" if tx > x else "L" if tx < x else "U" if ty > y else "D"
        lines.append(s)
        x, y = x + DIRS[s][0], y + DIRS[s][1]
    return "\n".join(lines) + "\n"


def check(text, output):
    a, b = read(Reader(text))
    lines = output.split("\n")
    if lines[-1] != "" or not lines[0].isdigit():
        return "malformed output"
    moves = lines[1:-1]
    if int(lines[0]) != len(moves) or len(moves) != distance(a, b):
        return "move count is not the fewest"
    x, y = a
    for mv in moves:
        if not 1 <= len(mv) <= 2 or any(c not in DIRS for c in mv) or (len(mv) == 2 and (mv[0] in "UD" or mv[1] in "RL")):
            return f"bad move {mv!r}"
        for c in mv:
            x, y = x + DIRS[c][0], y + DIRS[c][1]
        if not (0 <= x < 8 and 1 <= y <= 8):
            return "off the board"
    return None if (x, y) == b else "moves do not end on the target"
