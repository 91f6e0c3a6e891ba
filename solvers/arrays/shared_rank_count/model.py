"""Model of shared_rank_count: how many teams have exactly the result of the team at place k,
ranking higher scores first, then smaller penalties.

Reference: the results ranked with Python's sort by (-score, penalty); the result at place k is
counted among all results.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1

UNREACHED = {"n max": "2^31-1 results in the input (gigabytes)"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    k = r.int("k", 1, n)
    res = []
    for _ in range(n):
        score = r.int("score", INT_MIN, INT_MAX)
        res.append((score, r.int("penalty", INT_MIN, INT_MAX)))
    r.end()
    return n, k, res


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 3000
        res = [
            (
                rng.choice([INT_MIN, INT_MAX, rng.randint(0, 3)]),
                rng.choice([INT_MIN, INT_MAX, rng.randint(0, 3)]),
            )
            for _ in range(n)
        ]
    else:
        n = rng.choice([1, 1, 2, 3, 4, rng.randint(1, 10), rng.randint(1, 30)])
        vals = rng.choice(
            [[0], [1, 2], [INT_MIN, INT_MAX, 0], [rng.randint(-3, 3) for _ in range(3)]]
        )
        res = [(rng.choice(vals), rng.choice(vals)) for _ in range(n)]
    k = rng.choice([1, n, rng.randint(1, n)])
    return f"{n} {k}\n" + "".join(f"{a} {b}\n" for a, b in res)


def reference(text):
    n, k, res = read(Reader(text))
    ranked = sorted(res, key=lambda t: (-t[0], t[1]))
    return str(res.count(ranked[k - 1]))


def small_space():
    """Every 1 to 3 results of score 0..1 and penalty 0..1, with every place k."""
    for n in range(1, 4):
        for res in itertools.product(itertools.product(range(2), repeat=2), repeat=n):
            for k in range(1, n + 1):
                yield f"{n} {k}\n" + "".join(f"{s} {p}\n" for s, p in res)
