"""Model of five_people_triangle: "WIN" when among five people three all know each other or three
know none of the others, "FAIL" otherwise.

Reference: every set of three people, tested against the set of acquainted pairs.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    m = r.int("m", 0, 10)
    pairs = set()
    for _ in range(m):
        a = r.int("a", 1, 5)
        b = r.int("b", 1, 5)
        r.require(a != b, "a pair names the same person twice")
        r.require(frozenset((a, b)) not in pairs, "a pair is given twice")
        pairs.add(frozenset((a, b)))
    r.end()
    return pairs


def validate(text):
    return Reader.check(text, read)


def reference(text):
    pairs = read(Reader(text))
    for trio in itertools.combinations(range(1, 6), 3):
        known = [frozenset(p) in pairs for p in itertools.combinations(trio, 2)]
        if all(known) or not any(known):
            return "WIN\n"
    return "FAIL\n"


def generate(rng, size):
    every = [(a, b) for a in range(1, 6) for b in range(a + 1, 6)]
    if size == "max":
        chosen = every
    elif rng.random() < 0.3:  # a five-cycle under some naming of the people
        p = rng.sample(range(1, 6), 5)
        chosen = [(p[i], p[(i + 1) % 5]) for i in range(5)]
    else:
        chosen = rng.sample(every, rng.randint(0, 10))
    chosen = [pair if rng.random() < 0.5 else pair[::-1] for pair in chosen]
    rng.shuffle(chosen)
    return f"{len(chosen)}\n" + "".join(f"{a} {b}\n" for a, b in chosen)


def small_space():
    """Every acquaintance among five people (each set of pairs once, in increasing order)."""
    pairs = list(itertools.combinations(range(1, 6), 2))
    for chosen in itertools.product((False, True), repeat=10):
        known = [p for p, c in zip(pairs, chosen) if c]
        yield f"{len(known)}\n" + "".join(f"{a} {b}\n" for a, b in known)
