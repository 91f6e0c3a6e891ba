"""Model of repunit_expression_ones: the fewest digits 1 in a sum and difference of repunits
(1, 11, 111, ...) equal to n.

Reference: cheapest paths from 0, where a step adds or subtracts the repunit of k ones at cost k
(Dijkstra with buckets, the costs being small integers). Terms of a sum can be ordered so that
every partial sum stays within |n| + the largest term, so the walk keeps to that range. For
n < 10^d it uses repunits up to d + 2 ones; for every n below 1000, allowing d + 3 ones gives
the same counts (checked by hand). The small instances are the n below 1000, answered from one
walk made once.
MAX_REFERENCE = False: the walk is far too slow beyond a few thousand; the case table holds the
large n (fifteen nines, 10^18 - 1).
"""
from suite.model_kit import Reader

LIMIT = 10**18 - 1
SMALL = 999
MAX_REFERENCE = False
_cache = {}


def read(r):
    n = r.int("n", 0, LIMIT)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def cheapest(max_ones, limit):
    """{v: fewest ones making v} for |v| <= limit + the repunit of max_ones ones."""
    terms = [(int("1" * k), k) for k in range(1, max_ones + 1)]
    bound = limit + terms[-1][0]
    best = {0: 0}
    buckets = [[0]]
    cost = 0
    while cost < len(buckets):
        for v in buckets[cost]:
            if best[v] != cost:
                continue  # reached more cheaply since it was queued
            for value, k in terms:
                for w in (v + value, v - value):
                    if -bound <= w <= bound and best.get(w, cost + k + 1) > cost + k:
                        best[w] = cost + k
                        while len(buckets) <= cost + k:
                            buckets.append([])
                        buckets[cost + k].append(w)
        buckets[cost] = None
        cost += 1
    return best


def reference(text):
    n = read(Reader(text))
    if n <= SMALL:
        if "small" not in _cache:
            _cache["small"] = cheapest(len(str(SMALL)) + 2, SMALL)
        return str(_cache["small"][n])
    return str(cheapest(len(str(n)) + 2, n)[n])


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([LIMIT, 10 ** 17, int('1' * 18), rng.randint(10 ** 10, LIMIT)])}\n"
    n = rng.choice(
        [
            0,
            1,
            2,
            9,
            10,
            11,
            12,
            99,
            100,
            110,
            111,
            112,
            121,
            999,
            555,
            556,
            rng.randint(0, 120),
            rng.randint(0, SMALL),
        ]
    )
    return f"{n}\n"


def small_space():
    """n from 0 to 999."""
    return (f"{n}\n" for n in range(SMALL + 1))
