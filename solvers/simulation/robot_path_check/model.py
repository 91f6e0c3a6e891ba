"""Model of robot_path_check: could obstacles on the free cells of a grid make the robot's walk
(L, R, U, D; any other character a step in place) a shortest path from its start to its end?

Reference: block every cell the walk does not visit, find the true distance from the start cell
to the end cell through the visited cells by breadth-first search, and answer "OK" exactly when
it equals the number of steps taken (a revisit or a shortcut between path cells makes it less).
"""
import itertools
from collections import deque

from suite.model_kit import Reader

STEP = {"L": (-1, 0), "R": (1, 0), "U": (0, -1), "D": (0, 1)}


def read(r):
    word = r.word("moves", None, 1, 100)
    r.end()
    return word


def validate(text):
    return Reader.check(text, read)


def _move(pos, c):
    return pos[0] + STEP[c][0], pos[1] + STEP[c][1]


def _flaws(pos, c, seen):
    """What stepping from pos by c does wrong on a good path so far: [] (nothing), ["revisit"], or
    the earlier cells the new cell touches, named "ahead" or "side"."""
    nxt = _move(pos, c)
    if nxt in seen:
        return ["revisit"]
    ahead = _move(nxt, c)
    flaws = ["ahead"] if ahead in seen else []
    for side in "UD" if c in "LR" else "LR":
        if _move(nxt, side) in seen:
            flaws.append("side")
    return flaws


OPPOSITE = {"L": "R", "R": "L", "U": "D", "D": "U"}


def _blocks(kind):
    """Move sequences whose last step carries a flaw of the kind, for every orientation: a step
    back; a U-turn whose third cell runs beside the first; a loop whose last cell runs head-on
    into the cell the loop began at."""
    for d in "LRUD":
        for e in "UD" if d in "LR" else "LR":
            if kind == "revisit":
                yield d + OPPOSITE[d]
            elif kind == "side":
                yield d + e + OPPOSITE[d]
            else:
                yield e + e + OPPOSITE[d] * 2 + OPPOSITE[e] * 2 + d


def _walk(pos, seen, moves):
    """Extends a walk by moves; returns the flaws of each step."""
    flaws = []
    for c in moves:
        flaws.append(_flaws(pos, c, seen))
        pos = _move(pos, c)
        seen.add(pos)
    return pos, flaws


def _one_flaw(rng, n):
    """A good path with exactly one flaw somewhere: a revisit (stepping back, or a character that
    is no move), or a new cell that touches one earlier cell ahead of it or beside it; every other
    step touches nothing earlier."""

    def grow(word, pos, seen, steps):
        for _ in range(steps):
            options = [c for c in "LRUD" if not _flaws(pos, c, seen)]
            if not options:
                break
            c = rng.choice(options)
            pos = _move(pos, c)
            seen.add(pos)
            word += c
        return word, pos

    seen = {(0, 0)}
    word, pos = grow("", (0, 0), seen, rng.randint(0, max(0, n - 8)))
    kind = rng.choice(["revisit", "ahead", "side", "in place"])
    if kind == "in place":
        word += rng.choice("X1r")
    else:
        blocks = list(_blocks(kind))
        rng.shuffle(blocks)
        for block in blocks:
            trial = set(seen)
            end, flaws = _walk(pos, trial, block)
            if all(not f for f in flaws[:-1]) and flaws[-1] == [kind]:
                word, pos, seen = word + block, end, trial
                break
    word, pos = grow(word, pos, seen, max(0, n - len(word)))
    return word[:100]


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, 4, 6, 10, rng.randint(1, 100)])
    if size == "small" and rng.random() < 0.4:
        return _one_flaw(rng, n) + "\n"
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
