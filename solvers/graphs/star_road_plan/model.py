"""Model of star_road_plan: the fewest two-way roads joining n cities so that any city reaches any
other over at most two roads, no road joining a forbidden pair.

Reference: the plan chosen as the task says: the smallest city in no forbidden pair joined to every
other city (a star of n - 1 roads). check() verifies the plan: n - 1 roads (no fewer can join n
cities), none of them forbidden or repeated or from a city to itself, and every two cities within
two roads of each other (searched from every city, for up to 60 cities).
"""
from model_kit import Reader


def read(r):
    n = r.int("n", 1, 2999)
    m = r.int("m", 0, (n - 1) // 2)
    pairs = [(r.int("x", 1, n), r.int("y", 1, n)) for _ in range(m)]
    r.end()
    return n, pairs


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, pairs = read(Reader(text))
    named = {c for pair in pairs for c in pair}
    centre = min(c for c in range(1, n + 1) if c not in named)
    return f"{n - 1}\n" + "".join(f"{centre} {q}\n" for q in range(1, n + 1) if q != centre)


def check(text, output):
    n, pairs = read(Reader(text))
    lines = output.split("\n")
    count = int(lines[0])
    roads = [tuple(map(int, line.split())) for line in lines[1:1 + count]]
    if count != n - 1 or len(roads) != n - 1:
        return "not n - 1 roads"
    forbidden = {frozenset(p) for p in pairs}
    keys = [frozenset(road) for road in roads]
    if any(len(k) != 2 or k in forbidden for k in keys) or len(set(keys)) != len(keys):
        return "a road is forbidden, repeated or joins a city to itself"
    if n > 60:
        return None
    near = {c: set() for c in range(1, n + 1)}
    for a, b in roads:
        near[a].add(b)
        near[b].add(a)
    for c in near:
        within = {c} | near[c] | {w for v in near[c] for w in near[v]}
        if len(within) != n:
            return f"city {c} is more than two roads from some city"
    return None


def generate(rng, size):
    n = 2999 if size == "max" else rng.choice([1, 2, 3, 4, 5, rng.randint(1, 12)])
    m = rng.choice([0, (n - 1) // 2, rng.randint(0, (n - 1) // 2)])
    low = rng.choice([True, False])   # forbidden pairs among the small cities push the centre up
    pick = (lambda: rng.randint(1, min(n, 2 * m + 1))) if low else (lambda: rng.randint(1, n))
    pairs = [(pick(), pick()) for _ in range(m)]
    return f"{n} {m}\n" + "".join(f"{x} {y}\n" for x, y in pairs)
