"""Model of footprint_endpoints: a start block s and a stop block t of a walk, one block at a
time, that left a road's footprints ('R': last left to the right, 'L': last left to the left);
"0 0" when there is no footprint.

Reference: the answer chosen as the task says: all 'L': from the last footprint to the block
left of the stretch; all 'R': from the last footprint to the block beyond it; 'R' then 'L': from
the first 'R' to the last 'R'. Any (s, t) whose walk explains the footprints is a right
answer (the walk keeps to the road, but it may end on the block just beyond either end): check()
decides it from the shape every walk's footprints have, and all_answers() lists them on short
roads by searching every walk.
"""
import re
from collections import deque

from suite.model_kit import Reader, WHITE, tokens

NUMBER = re.compile(r"-?(?:0|[1-9][0-9]*)")  # an integer as printed, no sign or zero padding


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


def marks_of(n, lo, hi, t, at_t):
    """The road a walk leaves that covered blocks lo..hi and stopped at t, the last departure
    from t being at_t ('.' when the walk reached t only at its end)."""
    road = []
    for i in range(1, n + 1):
        road.append(at_t if i == t else "R" if lo <= i < t else "L" if t < i <= hi else ".")
    return "".join(road)


def check(text, output):
    """A walk from s to t leaves, on each block it left, the direction of its last departure:
    'R' on every block it covered left of t, 'L' on every one right of t, and on t the direction
    it last left t, or nothing when it reached t only at the end. So the covered stretch lo..hi
    and the mark on t are read off the road, and s must lie in that stretch (strictly on one side
    of t when t carries no mark). s is a block of the road; t may be the block just beyond
    either end, where a stretch that touches that end sends the walker."""
    n, road = read(Reader(text))
    words = tokens(output)
    if len(words) != 2 or not all(NUMBER.fullmatch(w) for w in words):
        return "not two block numbers"
    s, t = map(int, words)
    marks = [i + 1 for i, c in enumerate(road) if c != "."]
    if not marks:
        return None if (s, t) == (0, 0) else "a road without footprints is answered 0 0"
    if not 1 <= s <= n or not 0 <= t <= n + 1:
        return "a block off the road"
    p, q = marks[0], marks[-1]
    for lo in {p - 1, p, t}:
        for hi in {q, q + 1, t}:
            if not (0 <= lo <= min(s, t) and max(s, t) <= hi <= n + 1):
                continue
            if (lo == 0 and t != 0) or (hi == n + 1 and t != n + 1):
                continue  # only the walk's end may lie beyond the road
            for at_t in ".RL":
                if marks_of(n, lo, hi, t, at_t) != road:
                    continue
                if at_t == "." and not ((hi == t and s < t) or (lo == t and s > t)):
                    continue
                if (at_t == "R" and hi <= t) or (at_t == "L" and lo >= t):
                    continue
                return None
    return f"no walk from {s} to {t} leaves these footprints"


def all_answers(text):
    """Every (s, t) of a short road, by searching every walk: from each start block, moving one
    block at a time over the road, possibly ending on the block just beyond an end."""
    n, road = read(Reader(text))
    if "R" not in road and "L" not in road:
        return {("0", "0")}
    if n > 7:
        return None
    found = set()
    for s in range(1, n + 1):
        start = (s, "." * n)
        seen = {start}
        queue = deque([start])
        while queue:
            pos, marks = queue.popleft()
            if marks == road:
                found.add((str(s), str(pos)))
            if not 1 <= pos <= n:
                continue  # the walk ended beyond the road
            for step, mark in ((1, "R"), (-1, "L")):
                state = (pos + step, marks[: pos - 1] + mark + marks[pos:])
                if state not in seen:
                    seen.add(state)
                    queue.append(state)
    return found


def generate(rng, size):
    n = 1016 if size == "max" else rng.choice([1, 2, 3, 4, 5, 6, 7, rng.randint(1, 30)])
    length = rng.randint(0, n) if rng.random() < 0.9 else n
    rs = rng.randint(0, length)
    rs = rng.choice([rs, 0, length])
    start = rng.randint(0, n - length)
    road = "." * start + "R" * rs + "L" * (length - rs) + "." * (n - start - length)
    return str(n) + "\n" + road + rng.choice(["\n", "", "\r\n"])


def small_space():
    """Every road of at most eight blocks."""
    for n in range(1, 9):
        yield f"{n}\n" + "." * n + "\n"
        for start in range(n):
            for end in range(start + 1, n + 1):
                for rs in range(end - start + 1):
                    stretch = "R" * rs + "L" * (end - start - rs)
                    yield f"{n}\n" + "." * start + stretch + "." * (n - end) + "\n"
