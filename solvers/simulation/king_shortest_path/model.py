"""Model of king_shortest_path: the fewest moves of a chess king between two squares, and the
moves, every diagonal one first, then the straight ones.

Reference: the fewest moves by breadth-first search over the 64 squares; the moves by walking
from the start, stepping diagonally towards the target while both the column and the row still
differ, then straight. Any path of the fewest moves is a right answer: check() replays the
printed moves on the board, and all_answers() lists every such path.
"""
import re
from collections import deque

from suite.model_kit import Reader, tokens

NUMBER = re.compile(r"-?(?:0|[1-9][0-9]*)")  # an integer as printed, no sign or zero padding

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


MOVES = {
    "R": (1, 0),
    "L": (-1, 0),
    "U": (0, 1),
    "D": (0, -1),
    "RU": (1, 1),
    "RD": (1, -1),
    "LU": (-1, 1),
    "LD": (-1, -1),
}


def check(text, output):
    """Any fewest-move path is a right answer: the count, then that many moves (a horizontal
    letter before a vertical one in a diagonal move), staying on the board, ending on the
    target."""
    a, b = read(Reader(text))
    words = tokens(output)
    if not words or not NUMBER.fullmatch(words[0]):
        return "no move count"
    moves = words[1:]
    if int(words[0]) != len(moves) or len(moves) != distance(a, b):
        return "move count is not the fewest"
    x, y = a
    for mv in moves:
        if mv not in MOVES:
            return f"bad move {mv!r}"
        x, y = x + MOVES[mv][0], y + MOVES[mv][1]
        if not (0 <= x < 8 and 1 <= y <= 8):
            return "off the board"
    return None if (x, y) == b else "moves do not end on the target"


def all_answers(text, cap=5000):
    """Every fewest-move path, by trying each move that keeps the target within reach."""
    a, b = read(Reader(text))
    found = set()
    total = distance(a, b)

    def walk(square, path):
        if len(found) > cap:
            return
        left = total - len(path)
        if left == 0:
            if square == b:
                found.add((str(len(path)), *path))
            return
        for mv, (dx, dy) in MOVES.items():
            nxt = (square[0] + dx, square[1] + dy)
            if (
                0 <= nxt[0] < 8
                and 1 <= nxt[1] <= 8
                and max(abs(nxt[0] - b[0]), abs(nxt[1] - b[1])) <= left - 1
            ):
                walk(nxt, path + [mv])

    walk(a, [])
    return None if len(found) > cap else found


def small_space():
    """Every pair of squares."""
    squares = [c + str(r) for c in COLS for r in range(1, 9)]
    for a in squares:
        for b in squares:
            yield f"{a}\n{b}\n"
