"""Model of robot_path_check: could obstacles on the free cells of a grid make the robot's walk
(L, R, U, D; any other character a step in place) a shortest path from its start to its end?

Reference: block every cell the walk does not visit, find the true distance from the start cell
to the end cell through the visited cells by breadth-first search, and answer "OK" exactly when
it equals the number of steps taken (a revisit or a shortcut between path cells makes it less).
"""
import itertools
from collections import deque

from model_kit import Reader

STEP = {"L": (-1, 0), "R": (1, 0), "U": (0, -1), "D": (0, 1)}


def read(r):
    word = r.word("moves", None, 1, 100)
    r.end()
    return word


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, 4, 6, 10, rng.randint(1, 100)])
    kind = rng.random()
    if kind < 0.3:
        # a walk that never turns back on itself: two directions only (a staircase or a line)
        dirs = rng.sample("LRUD", 1) + rng.sample("LRUD", 1)
        word = "".join(rng.choice(dirs) for _ in range(n))
    elif kind < 0.6:
        # a self-avoiding walk grown step by step, often a valid path
        word, pos, seen = "", (0, 0), {(0, 0)}
        for _ in range(n):
            options = [c for c in "LRUD" if (pos[0] + STEP[c][0], pos[1] + STEP[c][1]) not in seen]
            if not options:
                break
            c = rng.choice(options)
            pos = (pos[0] + STEP[c][0], pos[1] + STEP[c][1])
            seen.add(pos)
            word += c
    elif kind < 0.95:
        word = "".join(rng.choice("LRUD") for _ in range(n))
    else:
        word = "".join(rng.choice("LRUDX1r") for _ in range(n))
    return word + rng.choice(["\n", "", " \n"])


def reference(text):
    word = read(Reader(text))
    pos = (0, 0)
    cells = {pos}
    for c in word:
        dx, dy = STEP.get(c, (0, 0))
        pos = (pos[0] + dx, pos[1] + dy)
        cells.add(pos)
    dist = {(0, 0): 0}
    queue = deque([(0, 0)])
    while queue:
        x, y = queue.popleft()
        for dx, dy in STEP.values():
            nxt = (x + dx, y + dy)
            if nxt in cells and nxt not in dist:
                dist[nxt] = dist[(x, y)] + 1
                queue.append(nxt)
    return "OK\n" if dist[pos] == len(word) else "BUG\n"

def small_space():
    """Every walk of at most five moves."""
    for length in range(1, 6):
        for moves in itertools.product("LRUD", repeat=length):
            yield "".join(moves) + "\n"
