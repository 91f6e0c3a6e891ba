"""Model of pylon_start_energy: the fewest coins (units of height bought for the start pylon of
height 0) so that a jumper crossing the pylons never has negative energy; a jump changes the
energy by the height left minus the height reached.

Reference: the jumps are simulated for a given start height, and the least start height whose
crossing keeps the energy non-negative is found by binary search (a higher start never hurts).
"""
import itertools
import re

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


WHITE_RUN = re.compile("[ \t\n\v\f\r]+")
PLAIN = re.compile(r"[+-]?[0-9]+")


def ints(r, name, count, lo, hi):
    """count integers named name in lo..hi, as r.int reads them; a long run of plain integers
    is read in one sweep (its values are not recorded one by one), anything else one by one."""
    if count > 1000:
        start = r.pos
        r.skip_white()
        tokens = WHITE_RUN.split(r.text[r.pos :], maxsplit=count)
        head = tokens[:count]
        if len(head) == count and all(PLAIN.fullmatch(t) for t in head):
            values = list(map(int, head))
            if lo <= min(values) and max(values) <= hi:
                r._record(name, min(values), lo, hi)
                r._record(name, max(values), lo, hi)
                r.pos = len(r.text) - (len(tokens[count]) if len(tokens) > count else 0)
                return values
        r.pos = start
    return [r.int(name, lo, hi) for _ in range(count)]


def read(r):
    n = r.int("n", 1, 500000)
    h = ints(r, "h[i]", n, 1, INT_MAX)
    r.end()
    return n, h


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([100000, 20000])  # the case table holds the full 500000
        h = [rng.choice([1, INT_MAX, rng.randint(1, INT_MAX)]) for _ in range(n)]
        return f"{n}\n{' '.join(map(str, h))}\n"
    n = rng.choice([1, 1, 2, 3, rng.randint(1, 10), rng.randint(1, 40)])
    pool = rng.choice(
        [[1], [3, 4, 2], [INT_MAX], [1, INT_MAX], [rng.randint(1, 20) for _ in range(3)]]
    )
    h = [rng.choice(pool) for _ in range(n)]
    return f"{n}\n{' '.join(map(str, h))}\n"


def crosses(start, h):
    energy, here = 0, start
    for nxt in h:
        energy += here - nxt
        if energy < 0:
            return False
        here = nxt
    return True


def reference(text):
    n, h = read(Reader(text))
    lo, hi = 0, INT_MAX  # crosses(hi) holds: no pylon is higher
    while lo < hi:
        mid = (lo + hi) // 2
        if crosses(mid, h):
            hi = mid
        else:
            lo = mid + 1
    return str(lo)


def small_space():
    """Every row of 1 to 5 pylons of heights 1..3."""
    for n in range(1, 6):
        for h in itertools.product(range(1, 4), repeat=n):
            yield f"{n}\n{' '.join(map(str, h))}\n"
