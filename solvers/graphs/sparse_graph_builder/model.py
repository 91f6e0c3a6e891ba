"""Model of sparse_graph_builder: for each test, a simple graph on n vertices with exactly 2n + p
edges in which every set of k vertices spans at most 2k + p edges.

Reference: the graph chosen as the task says: pairs (k, j), k < j, column by column (j = 2, 3, ...,
k = 1 .. j - 1), a pair of column j taken while fewer than 2j + p edges are printed. check()
verifies each graph: 2n + p edges, no loop, no repeated pair, and (for n up to 10) every set of
vertices against its bound.
"""
import itertools

from model_kit import Reader

INT_MAX = 2 ** 31 - 1
UNREACHED = {
    "t max": "2147483647 tests, each printing at least 10 lines",
    "n max": "n = 2147483647 prints more than 4 * 10^9 lines",
    "p max": "p = 2147483647 needs n of at least 65538 and prints more than 2 * 10^9 lines",
}


def read(r):
    t = r.int("t", 0, INT_MAX)
    tests = []
    for _ in range(t):
        n = r.int("n", 5, INT_MAX)
        p = r.int("p", 0, INT_MAX)
        r.require(2 * n + p <= n * (n - 1) // 2, "2n + p is more than n(n - 1)/2")
        tests.append((n, p))
    r.end()
    return tests


def validate(text):
    return Reader.check(text, read)


def edges_of(n, p):
    edges = []
    for j in range(2, n + 1):
        for k in range(1, j):
            if len(edges) < 2 * j + p:
                edges.append((k, j))
    return edges


def reference(text):
    return "".join(f"{k} {j}\n" for n, p in read(Reader(text)) for k, j in edges_of(n, p))


def check(text, output):
    rows = [tuple(map(int, line.split())) for line in output.splitlines()]
    at = 0
    for n, p in read(Reader(text)):
        edges = rows[at:at + 2 * n + p]
        at += 2 * n + p
        if len(edges) != 2 * n + p:
            return "fewer than 2n + p edges"
        if any(not 1 <= a < b <= n for a, b in edges) or len(set(edges)) != len(edges):
            return "a loop, a repeated pair or a vertex outside 1..n"
        if n <= 10:
            for k in range(1, n + 1):
                for chosen in itertools.combinations(range(1, n + 1), k):
                    inside = set(chosen)
                    if sum(a in inside and b in inside for a, b in edges) > 2 * k + p:
                        return f"the vertices {chosen} span more than 2k + p edges"
    return None if at == len(rows) else "more edges than asked for"


def generate(rng, size):
    tests = []
    count = rng.randint(1, 3) if size == "max" else rng.choice([0, 1, 1, 2, 3])
    for _ in range(count):
        n = rng.choice([5, 6, 10, 2000]) if size == "max" else rng.choice([5, 5, 6, 7, 8, 9, 10])
        top = n * (n - 1) // 2 - 2 * n
        p = rng.choice([0, top, rng.randint(0, top)])
        tests.append((n, p))
    return f"{len(tests)}\n" + "".join(f"{n} {p}\n" for n, p in tests)
