"""Model of road_rebuild_plan: the fewest changes (close a road on a cycle, build a road joining
two parts) that turn n cities and n - 1 roads into one tree, and the changes themselves.

Reference: the plan chosen as the task says. Roads are closed in input order, each one whose
endpoints are still joined by the other roads left (checked by a search over those roads; for more
than 60 cities, a different exact method: the roads kept are those that join two parts when the
roads are added from the last to the first, which is what closing cycle roads in input order
leaves). Built roads join the parts' representatives in increasing city number, a part's
representative being its root when the roads are united in input order, each union putting the
first city's root under the second's.

Every plan of parts - 1 changes that ends in one tree is a right answer (which cycle roads close,
which parts join, in what order, a road's two ends in either order). Each change keeps the count
of roads, so the plan ends in a tree exactly when each change closes a road on a cycle and builds
one that joins two parts. check() replays the plan on the network: each closed road must still be
there, the cities built between must be cities, and after the changes the network is connected.
"""
import itertools
import re

from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 1, 1200)
    roads = [(r.int("a", 1, n), r.int("b", 1, n)) for _ in range(n - 1)]
    r.end()
    return n, roads


def validate(text):
    return Reader.check(text, read)


def parts(n, roads):
    """The number of connected parts of cities 1..n over roads, by a search."""
    near = {v: [] for v in range(1, n + 1)}
    for a, b in roads:
        near[a].append(b)
        near[b].append(a)
    seen, count = set(), 0
    for v in range(1, n + 1):
        if v in seen:
            continue
        count += 1
        stack = [v]
        seen.add(v)
        while stack:
            for w in near[stack.pop()]:
                if w not in seen:
                    seen.add(w)
                    stack.append(w)
    return count


def roots(n, roads):
    parent = list(range(n + 1))

    def root(v):
        while parent[v] != v:
            v = parent[v]
        return v

    for a, b in roads:
        ra, rb = root(a), root(b)
        if ra != rb:
            parent[ra] = rb
    return sorted({root(v) for v in range(1, n + 1)})


def closed_roads(n, roads):
    if n <= 60:
        left = list(range(len(roads)))
        closed = []
        for j in range(len(roads)):
            rest = [roads[i] for i in left if i != j]
            if parts(n, rest) == parts(n, [roads[i] for i in left]):
                left.remove(j)
                closed.append(j)
        return closed
    parent = list(range(n + 1))

    def root(v):
        while parent[v] != v:
            parent[v] = parent[parent[v]]
            v = parent[v]
        return v

    closed = []
    for j in range(len(roads) - 1, -1, -1):
        ra, rb = root(roads[j][0]), root(roads[j][1])
        if ra == rb:
            closed.append(j)
        else:
            parent[ra] = rb
    return sorted(closed)


def reference(text):
    n, roads = read(Reader(text))
    reps = roots(n, roads)
    closed = closed_roads(n, roads)
    lines = [f"{len(closed)}\n"]
    for j, (x, y) in zip(closed, zip(reps, reps[1:])):
        lines.append(f"{roads[j][0]} {roads[j][1]} {x} {y}\n")
    return "".join(lines)


PLAIN = re.compile(r"0|-?[1-9][0-9]*")


def check(text, output):
    n, roads = read(Reader(text))
    words = tokens(output)
    if not words or not all(PLAIN.fullmatch(w) for w in words):
        return "not a list of integers"
    t = int(words[0])
    if t != parts(n, roads) - 1:
        return f"not the fewest changes, {parts(n, roads) - 1}"
    if len(words) != 1 + 4 * t:
        return "not four cities on each change's line"
    network = [tuple(sorted(road)) for road in roads]
    for q in range(t):
        a, b, c, d = map(int, words[1 + 4 * q : 5 + 4 * q])
        if tuple(sorted((a, b))) not in network:
            return f"road {a} {b} is not there to close"
        network.remove(tuple(sorted((a, b))))
        if not (1 <= c <= n and 1 <= d <= n):
            return f"road {c} {d} joins no two cities"
        network.append(tuple(sorted((c, d))))
    if parts(n, network) != 1:
        return "the network is not connected after the changes"
    return None


def all_answers(text):
    """Every plan, for small networks: at each change, every road whose closing leaves the parts as
    they are, then every road (either way round) joining two parts. None beyond 5000 plans."""
    n, roads = read(Reader(text))
    start = [tuple(sorted(road)) for road in roads]
    out = set()

    def label(network):
        near = {v: [] for v in range(1, n + 1)}
        for a, b in network:
            near[a].append(b)
            near[b].append(a)
        part = {}
        for v in range(1, n + 1):
            stack = [v]
            while stack:
                w = stack.pop()
                if w not in part:
                    part[w] = v
                    stack.extend(near[w])
        return part

    def plan(network, steps, done):
        if len(out) > 5000:
            return
        if len(set(label(network).values())) == 1:
            out.add(tuple([str(steps)] + done))
            return
        before = len(set(label(network).values()))
        for road in sorted(set(network)):
            rest = list(network)
            rest.remove(road)
            part = label(rest)
            if len(set(part.values())) != before:
                continue
            for c in range(1, n + 1):
                for d in range(1, n + 1):
                    if part[c] != part[d]:
                        for closed in {road, road[::-1]}:
                            plan(
                                rest + [tuple(sorted((c, d)))],
                                steps,
                                done + [str(closed[0]), str(closed[1]), str(c), str(d)],
                            )

    if n > 12:
        return None
    plan(start, parts(n, roads) - 1, [])
    return out if len(out) <= 5000 else None


def generate(rng, size):
    n = 1200 if size == "max" else rng.choice([1, 2, 3, 4, 5, rng.randint(1, 10)])
    shape = rng.choice(["random", "tree", "cycles", "isolated"])
    roads = []
    if shape == "tree":
        roads = [(rng.randint(1, v - 1), v) for v in range(2, n + 1)]
    elif shape == "cycles":
        while len(roads) < n - 1:
            a = rng.randint(1, n)
            roads.append((a, rng.choice([a, rng.randint(max(1, a - 2), min(n, a + 2))])))
    elif shape == "isolated" and n >= 2:
        k = rng.randint(2, n)
        roads = [(rng.randint(1, k), rng.randint(1, k)) for _ in range(n - 1)]
    else:
        roads = [(rng.randint(1, n), rng.randint(1, n)) for _ in range(n - 1)]
    rng.shuffle(roads)
    return f"{n}\n" + "".join(f"{a} {b}\n" for a, b in roads)


def small_space():
    """Every network of 1 to 3 cities, and of 4 cities with each road's ends in increasing order."""
    for n in range(1, 5):
        ends = [(a, b) for a in range(1, n + 1) for b in range(1, n + 1) if n < 4 or a <= b]
        for roads in itertools.product(ends, repeat=n - 1):
            yield f"{n}\n" + "".join(f"{a} {b}\n" for a, b in roads)
