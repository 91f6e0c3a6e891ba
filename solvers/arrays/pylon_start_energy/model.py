"""Model of pylon_start_energy: the fewest coins (units of height bought for the start pylon of
height 0) so that a jumper crossing the pylons never has negative energy; a jump changes the
energy by the height left minus the height reached.

Reference: the jumps are simulated for a given start height, and the least start height whose
crossing keeps the energy non-negative is found by binary search (a higher start never hurts).
"""
from model_kit import Reader

INT_MAX = 2 ** 31 - 1


def read(r):
    n = r.int("n", 1, 500000)
    h = [r.int("h[i]", 1, INT_MAX) for _ in range(n)]
    r.end()
    return n, h


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([100000, 20000])   # the case table holds the full 500000
        h = [rng.choice([1, INT_MAX, rng.randint(1, INT_MAX)]) for _ in range(n)]
        return f"{n}\n{' '.join(map(str, h))}\n"
    n = rng.choice([1, 1, 2, 3, rng.randint(1, 10), rng.randint(1, 40)])
    pool = rng.choice([[1], [3, 4, 2], [INT_MAX], [1, INT_MAX], [rng.randint(1, 20) for _ in range(3)]])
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
    lo, hi = 0, INT_MAX    # crosses(hi) holds: no pylon is higher
    while lo < hi:
        mid = (lo + hi) // 2
        if crosses(mid, h):
            hi = mid
        else:
            lo = mid + 1
    return str(lo)
