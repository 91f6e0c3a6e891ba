"""Model of star_road_plan: the fewest two-way roads joining n cities so that any city reaches any
other over at most two roads, no road joining a forbidden pair.

Reference: the plan chosen as the task says: the smallest city in no forbidden pair joined to every
other city (a star of n - 1 roads). Every plan of n - 1 roads (no fewer can join n cities) that
keeps every two cities within two roads is a right answer, in any order, a road's two ends either
way round. Such a plan is a tree of diameter at most 2, that is a star: check() verifies n - 1
roads between cities, none forbidden, all joining one centre to each other city.
"""
import itertools
import math
import re

from suite.model_kit import Reader, tokens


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


PLAIN = re.compile(r"0|-?[1-9][0-9]*")


def check(text, output):
    n, pairs = read(Reader(text))
    words = tokens(output)
    if not words or not all(PLAIN.fullmatch(w) for w in words):
        return "not a list of integers"
    if int(words[0]) != n - 1 or len(words) != 2 * n - 1:
        return "not n - 1 roads"
    roads = [(int(words[k]), int(words[k + 1])) for k in range(1, len(words), 2)]
    if any(not (1 <= a <= n and 1 <= b <= n) for a, b in roads):
        return "a road ends outside the cities 1..n"
    forbidden = {frozenset(p) for p in pairs}
    if any(frozenset(road) in forbidden for road in roads):
        return "a road joins a forbidden pair"
    if n >= 2:
        degree = [0] * (n + 1)
        for a, b in roads:
            if a == b:
                return "a road joins a city to itself"
            degree[a] += 1
            degree[b] += 1
        if n - 1 not in degree or len({frozenset(road) for road in roads}) != n - 1:
            return "some two cities are more than two roads apart"
    return None


def all_answers(text):
    """Every star on a centre in no forbidden pair, its roads in every order and either way round;
    None beyond 5000 answers."""
    n, pairs = read(Reader(text))
    named = {c for x, y in pairs if x != y for c in (x, y)}  # (x, x) forbids no road
    centres = [c for c in range(1, n + 1) if c not in named] if n >= 3 else [1][:n]
    if n > 6 or len(centres) * 2 ** (n - 1) * math.factorial(n - 1) > 5000:
        return None
    out = set()
    for c in centres:
        for order in itertools.permutations([q for q in range(1, n + 1) if q != c]):
            for flips in itertools.product((False, True), repeat=n - 1):
                words = [str(n - 1)]
                for q, flip in zip(order, flips):
                    words += [str(q), str(c)] if flip else [str(c), str(q)]
                out.add(tuple(words))
    return out


def generate(rng, size):
    n = 2999 if size == "max" else rng.choice([1, 2, 3, 4, 5, rng.randint(1, 12)])
    m = rng.choice([0, (n - 1) // 2, rng.randint(0, (n - 1) // 2)])
    low = rng.choice([True, False])  # forbidden pairs among the small cities push the centre up
    pick = (lambda: rng.randint(1, min(n, 2 * m + 1))) if low else (lambda: rng.randint(1, n))
    pairs = [(pick(), pick()) for _ in range(m)]
    return f"{n} {m}\n" + "".join(f"{x} {y}\n" for x, y in pairs)


def small_space():
    """Every 1 to 5 cities with every list of forbidden pairs (fewer than n/2 of them)."""
    for n in range(1, 6):
        pairs = list(itertools.product(range(1, n + 1), repeat=2))
        for m in range((n - 1) // 2 + 1):
            for chosen in itertools.product(pairs, repeat=m):
                yield f"{n} {m}\n" + "".join(f"{x} {y}\n" for x, y in chosen)
