"""Model of network_shape: whether a connected network is a bus (a simple path), a ring (a simple
cycle), a star (one centre joined to every other node by one cable each) or none of these.

Reference: build the network's edge list and compare it with the shapes themselves: walk from an
end of the network and see whether the walk is a path through every node using every edge once;
walk round from node 1 and see whether it closes into one cycle through every node; look for a
centre joined once to each other node and to nothing else. Parallel cables and a cable from a node
to itself belong to none of the shapes. A bus is tried first, so two or three nodes in a row are a
bus; a star has at least three leaves; a ring at least three nodes; a lone node is none of them.
"""
import itertools

from collections import Counter

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
UNREACHED = {"m max": "an input of 2147483647 edges, some 17 GB of text"}


def read(r):
    n = r.int("n", 1, 100000)
    m = r.int("m", 0, INT_MAX)
    edges = []
    for _ in range(m):
        x = r.int("x", 1, n)
        y = r.int("y", 1, n)
        edges.append((x, y))
    parent = list(range(n + 1))

    def root(v):
        while parent[v] != v:
            parent[v] = parent[parent[v]]
            v = parent[v]
        return v

    parts = n
    for x, y in edges:
        a, b = root(x), root(y)
        if a != b:
            parent[a] = b
            parts -= 1
    r.require(parts == 1, "the edges do not connect all nodes")
    r.end()
    return n, edges


def validate(text):
    return Reader.check(text, read)


def shape(n, edges):
    pairs = Counter(frozenset(e) for e in edges)
    simple = all(x != y for x, y in edges) and all(c == 1 for c in pairs.values())
    if not simple:
        return "unknown topology"
    near = {v: [] for v in range(1, n + 1)}
    for x, y in edges:
        near[x].append(y)
        near[y].append(x)

    def walk(start, first):
        """Nodes met going from start to first and onward, never turning back, until stuck or home."""
        seen, prev, cur = [start], start, first
        while cur != start and len(seen) <= n:
            seen.append(cur)
            ahead = [v for v in near[cur] if v != prev]
            if len(ahead) != 1:
                break
            prev, cur = cur, ahead[0]
        return seen, cur

    # a bus: from an end with one cable, a walk through every node, the last one an end too
    ends = [v for v in near if len(near[v]) == 1]
    if n >= 2 and len(edges) == n - 1 and ends:
        seen, last = walk(ends[0], near[ends[0]][0])
        if len(set(seen)) == n == len(seen) and len(near[seen[-1]]) == 1:
            return "bus topology"
    # a ring: from node 1 round to node 1 again through every node, and no other cable
    if n >= 3 and len(edges) == n and len(near[1]) == 2:
        seen, last = walk(1, near[1][0])
        if last == 1 and len(set(seen)) == n == len(seen):
            return "ring topology"
    # a star: one centre joined to every other node, each other node joined to nothing else
    if n >= 4 and len(edges) == n - 1:
        for c in near:
            if len(near[c]) == n - 1 and set(near[c]) == set(near) - {c}:
                return "star topology"
    return "unknown topology"


def reference(text):
    # the text is valid (validate has read it): its first 2 + 2m tokens are the instance
    values = text.split()
    n, m = int(values[0]), int(values[1])
    pairs = iter(map(int, values[2 : 2 + 2 * m]))
    return shape(n, list(zip(pairs, pairs)))


def _tree(rng, n):
    return [(rng.randint(1, v - 1), v) for v in range(2, n + 1)]


def _render(rng, n, edges):
    names = list(range(1, n + 1))
    rng.shuffle(names)
    edges = [
        (names[x - 1], names[y - 1]) if rng.random() < 0.5 else (names[y - 1], names[x - 1])
        for x, y in edges
    ]
    rng.shuffle(edges)
    return f"{n} {len(edges)}\n" + "".join(f"{x} {y}\n" for x, y in edges)


def generate(rng, size):
    n = 100000 if size == "max" else rng.choice([1, 2, 3, 4, 4, 5, 6, rng.randint(1, 9)])
    path = [(i, i + 1) for i in range(1, n)]
    ring = path + ([(n, 1)] if n >= 3 else [])
    star = [(1, v) for v in range(2, n + 1)]
    kind = rng.choice(["path", "ring", "star", "tree", "extra", "double", "loop", "near"])
    edges = {"path": path, "ring": ring, "star": star}.get(kind) or _tree(rng, n)
    edges = list(edges)
    if kind == "extra" and n >= 2:
        edges += [(rng.randint(1, n), rng.randint(1, n)) for _ in range(rng.randint(1, 3))]
    elif kind == "double" and edges:
        edges.append(rng.choice(edges))
    elif kind == "loop":
        base = rng.choice([path, ring, star, edges])
        edges = list(base) + [(v, v) for v in [rng.randint(1, n), 1][: rng.randint(1, 2)]]
    elif kind == "near" and n >= 4:
        # a star or a path with one cable moved: a branch on a leaf, a chord on a path
        edges = rng.choice([star[:-1] + [(2, n)], path + [(1, n - 1)], path[:-1] + [(2, n)]])
    return _render(rng, n, edges)


def small_space():
    """Every connected network of 1 to 4 nodes, each set of edges once (loops and repeated edges
    among them), edges in increasing order."""
    for n in range(1, 5):
        pairs = [(x, y) for x in range(1, n + 1) for y in range(x, n + 1)]
        for m in range(n - 1, n + 2):
            for edges in itertools.combinations_with_replacement(pairs, m):
                text = f"{n} {m}\n" + "".join(f"{x} {y}\n" for x, y in edges)
                if validate(text) is None:
                    yield text
