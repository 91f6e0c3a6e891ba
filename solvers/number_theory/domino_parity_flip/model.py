"""Model of domino_parity_flip: the fewest dominoes to turn over so that the upper sum and the
lower sum are both even, or -1.

Reference: for up to 10 dominoes, try every set of dominoes to turn and keep the smallest that
works. For more, a search over the four parity states (upper sum, lower sum) where turning a
domino moves between states; the answer is the fewest turns from the start state to (even,
even), when reachable. Only parities matter, so the sums are kept exactly in any width.
"""
from itertools import chain, combinations, product
import re

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
UNREACHED = {"n max": "an input of 2^31 - 1 dominoes, over 40 GB of text"}


WS_INT = re.compile(r"[ \t\n\v\f\r]*([+-]?[0-9]+)")


def many_ints(r, name, count, lo, hi, record=True):
    """count integers named name, each in lo..hi. Long runs (tables of 10^5 values and more) are
    matched in bulk and only their smallest and largest values recorded: the kit's value-by-value
    reading would take seconds; at the first fault the kit reads the value and says what is
    wrong."""
    if count <= 2000:
        return [r.int(name, lo, hi) for _ in range(count)]
    values, pos = [], r.pos
    for _ in range(count):
        m = WS_INT.match(r.text, pos)
        if not m or not lo <= int(m.group(1)) <= hi:
            r.pos = pos
            r.int(name, lo, hi)  # raises Invalid with the kit's reason
        values.append(int(m.group(1)))
        pos = m.end()
    r.pos = pos
    if record:
        r._record(name, min(values), lo, hi)
        r._record(name, max(values), lo, hi)
    return values


def read(r):
    n = r.int("n", 0, INT_MAX)
    if n <= 1000:
        pairs = [(r.int("x", INT_MIN, INT_MAX), r.int("y", INT_MIN, INT_MAX)) for _ in range(n)]
    else:
        flat = many_ints(r, "x or y", 2 * n, INT_MIN, INT_MAX, record=False)
        pairs = list(zip(flat[0::2], flat[1::2]))
        for name, half in (("x", flat[0::2]), ("y", flat[1::2])):
            r._record(name, min(half), INT_MIN, INT_MAX)
            r._record(name, max(half), INT_MIN, INT_MAX)
    r.end()
    return pairs


def validate(text):
    return Reader.check(text, read)


def reference(text):
    pairs = read(Reader(text))
    n = len(pairs)
    if n <= 10:
        for turns in range(n + 1):
            for chosen in combinations(range(n), turns):
                up = sum(y if i in chosen else x for i, (x, y) in enumerate(pairs))
                low = sum(x if i in chosen else y for i, (x, y) in enumerate(pairs))
                if up % 2 == 0 and low % 2 == 0:
                    return f"{turns}\n"
        return "-1\n"
    start = (sum(x for x, _ in pairs) % 2, sum(y for _, y in pairs) % 2)
    moves = {((x - y) % 2) for x, y in pairs}  # 1: the turn changes both parities
    dist = {start: 0}
    frontier = [start]
    while frontier:
        nxt = []
        for u, l in frontier:
            for change in moves:
                state = ((u + change) % 2, (l + change) % 2)
                if state not in dist:
                    dist[state] = dist[(u, l)] + 1
                    nxt.append(state)
        frontier = nxt
    return f"{dist.get((0, 0), -1)}\n"


def generate(rng, size):
    if size == "max":
        n = 20000
        pairs = [
            (
                rng.choice([INT_MIN, INT_MAX, rng.randint(INT_MIN, INT_MAX)]),
                rng.choice([INT_MIN, INT_MAX, rng.randint(INT_MIN, INT_MAX)]),
            )
            for _ in range(n)
        ]
    else:
        n = rng.choice([0, 1, 1, 2, 3, rng.randint(0, 10), rng.randint(11, 30)])
        mixed = rng.random() < 0.5
        pairs = []
        for _ in range(n):
            x = rng.choice([rng.randint(1, 6), rng.randint(-9, 9), INT_MIN, INT_MAX])
            y = rng.choice([rng.randint(1, 6), x if not mixed else x + 1 if x < INT_MAX else x - 1])
            pairs.append((x, y))
    body = "".join(f"{x} {y}\n" for x, y in pairs)
    return f"{n}\n{body}"


def small_space():
    """No domino, one or two with numbers 0 to 3, three with numbers 1 and 2."""

    def dominoes(n, values):
        return (
            f"{n}\n" + "".join(f"{x} {y}\n" for x, y in zip(flat[::2], flat[1::2]))
            for flat in product(values, repeat=2 * n)
        )

    return chain(dominoes(0, ()), dominoes(1, range(4)), dominoes(2, range(4)), dominoes(3, (1, 2)))
