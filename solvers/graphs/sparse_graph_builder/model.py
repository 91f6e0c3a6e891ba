"""Model of sparse_graph_builder: for each test, a simple graph on n vertices with exactly 2n + p
edges in which every set of k vertices spans at most 2k + p edges.

Reference: the graph chosen as the task says: pairs (k, j), k < j, column by column (j = 2, 3, ...,
k = 1 .. j - 1), a pair of column j taken while fewer than 2j + p edges are printed.

Every such graph is a right answer, its edges in any order, an edge's two ends either way round.
check() verifies each graph: 2n + p edges between vertices 1..n, no loop, no repeated pair, and
the bound for every set of vertices. With 2n + p edges in all, a set S spans at most 2|S| + p
edges exactly when at least 2|T| edges touch its complement T; so the bound holds for every set
exactly when each vertex can be given two edges of its own among those that touch it (Hall's
condition), which a search for augmenting paths decides: a vertex that finds no second edge
names a set T of vertices touched by fewer than 2|T| edges.
"""
import itertools
import operator
import re
from collections import deque
from itertools import repeat

from suite.model_kit import Reader, tokens

INT_MAX = 2**31 - 1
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


def overfull_set(n, edges):
    """None when every vertex can own two distinct edges that touch it, else a set T of vertices
    touched by fewer than 2|T| edges (its complement spans more than 2|S| + p)."""
    owner = [0] * len(edges)
    owns = [0] * (n + 1)
    for e, (a, b) in enumerate(edges):  # first, as many as can be given directly
        if owns[a] < 2:
            owner[e] = a
            owns[a] += 1
        elif owns[b] < 2:
            owner[e] = b
            owns[b] += 1
    if min(owns[1:]) == 2:
        return None
    touching = [[] for _ in range(n + 1)]
    for e, (a, b) in enumerate(edges):
        touching[a].append(e)
        touching[b].append(e)
    for v in range(1, n + 1):
        while owns[v] < 2:
            came = {v: None}  # vertex -> (vertex it was reached from, edge that moves there)
            queue, found = deque([v]), None
            while queue and found is None:
                x = queue.popleft()
                for e in touching[x]:
                    u = owner[e]
                    if u == 0:
                        found = (x, e)
                        break
                    if u not in came:
                        came[u] = (x, e)
                        queue.append(u)
            if found is None:
                return sorted(came)
            x, e = found
            owner[e] = x
            while came[x] is not None:  # each edge on the path moves one step towards v
                y, moved = came[x]
                owner[moved] = y
                x = y
            owns[v] += 1
    return None


def check(text, output):
    words = tokens(output)
    joined = " ".join(words)
    # vertices are positive: every token must be digits without a leading zero
    if re.search(r"[^0-9 ]|(?:^| )0", joined):
        return "not a list of vertex numbers"
    numbers = list(map(int, words))
    at = 0
    for n, p in read(Reader(text)):
        count = 2 * n + p
        if len(numbers) < at + 2 * count:
            return "fewer than 2n + p edges"
        firsts, seconds = numbers[at : at + 2 * count : 2], numbers[at + 1 : at + 2 * count : 2]
        at += 2 * count
        if min(firsts + seconds) < 1 or max(firsts + seconds) > n:
            return "a vertex outside 1..n"
        if any(map(int.__eq__, firsts, seconds)):
            return "a loop"
        edges = list(zip(firsts, seconds))
        # {a, b} is known from a + b and a * b (at most n^2): one number names it
        sums = map(operator.mul, map(operator.add, firsts, seconds), repeat(n * n + 1))
        if len(set(map(operator.add, sums, map(operator.mul, firsts, seconds)))) != count:
            return "a repeated pair"
        crowded = overfull_set(n, edges)
        if crowded is not None:
            inside = set(range(1, n + 1)) - set(crowded)
            return f"the {len(inside)} vertices outside {crowded[:10]} span more than 2k + p edges"
    return None if at == len(numbers) else "more edges than asked for"


def quick(text):
    """False where the tests ask for more than 10^6 edges in all: a draw of n up to 10^6 prints
    tens of megabytes, and each such instance takes seconds to print and check."""
    return sum(2 * n + p for n, p in read(Reader(text))) <= 10**6


def all_answers(text):
    """Only an instance without tests can be listed: a graph's edges can come in any order."""
    return {()} if not read(Reader(text)) else None


def bounded_answers(text):
    """For one test with n <= 7: the region is listed whole, each graph's pairs written smaller
    end first and listed column by column (by larger end, then smaller): for n <= 6 every set of
    2n + p pairs (where the bound never binds), for n = 7 every graph made from the task's
    chosen one by trading two of its edges for two other pairs. The answers are the graphs in
    which every set of k vertices spans at most 2k + p edges, each of the 2^n sets counted."""
    tests = read(Reader(text))
    if len(tests) != 1 or tests[0][0] > 7:
        return None
    n, p = tests[0]
    count = 2 * n + p
    pairs = sorted(itertools.combinations(range(1, n + 1), 2), key=lambda e: (e[1], e[0]))
    if n <= 6:
        graphs = itertools.combinations(pairs, count)
    else:
        chosen = edges_of(n, p)
        others = [e for e in pairs if e not in chosen]
        graphs = (
            [e for e in chosen if e not in out] + list(into)
            for out in itertools.combinations(chosen, 2)
            for into in itertools.combinations(others, 2)
        )
    sets = [(s, bin(s).count("1")) for s in range(1, 1 << n)]
    region, answers = set(), set()
    for graph in graphs:
        graph = sorted(graph, key=lambda e: (e[1], e[0]))
        out = tuple(str(v) for e in graph for v in e)
        region.add(out)
        masks = [(1 << a - 1) | (1 << b - 1) for a, b in graph]
        if all(sum(s & m == m for m in masks) <= 2 * k + p for s, k in sets):
            answers.add(out)
    return answers, region


def generate(rng, size):
    tests = []
    count = rng.randint(1, 3) if size == "max" else rng.choice([0, 1, 1, 2, 3])
    for _ in range(count):
        n = rng.choice([5, 6, 10, 2000]) if size == "max" else rng.choice([5, 5, 6, 7, 8, 9, 10])
        top = n * (n - 1) // 2 - 2 * n
        p = rng.choice([0, top, rng.randint(0, top)])
        tests.append((n, p))
    return f"{len(tests)}\n" + "".join(f"{n} {p}\n" for n, p in tests)


def small_space():
    """No test, and one test of every n in 5..12 with every p that fits."""
    yield "0\n"
    for n in range(5, 13):
        for p in range(n * (n - 1) // 2 - 2 * n + 1):
            yield f"1\n{n} {p}\n"
