"""Model of remove_one_hold: the least difficulty (largest gap between neighbouring holds) after
removing one hold other than the first and the last.

Reference: each inner hold is removed in turn and the largest gap of the track left is measured.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 3, 100)
    h = [r.int("h[i]", 0, 1000) for _ in range(n)]
    r.require(all(h[i] < h[i + 1] for i in range(n - 1)), "heights are not strictly increasing")
    r.end()
    return n, h


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([3, 3, 4, 5, rng.randint(3, 10), rng.randint(3, 100)])
    span = rng.choice([n, n + 2, 1001, 50 + n])
    h = sorted(rng.sample(range(0, min(span, 1001)), n))
    if rng.random() < 0.3:
        h[0], h[-1] = 0, 1000 if h[-2] < 1000 else h[-1]
    return f"{n}\n{' '.join(map(str, h))}\n"


def reference(text):
    n, h = read(Reader(text))
    best = None
    for j in range(1, n - 1):
        track = h[:j] + h[j + 1 :]
        d = max(track[i + 1] - track[i] for i in range(len(track) - 1))
        best = d if best is None else min(best, d)
    return str(best)


def small_space():
    """Every 3 to 5 strictly increasing heights in 0..6."""
    for n in range(3, 6):
        for h in itertools.combinations(range(7), n):
            yield f"{n}\n{' '.join(map(str, h))}\n"
