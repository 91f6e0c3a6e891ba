"""Model of next_round_count: how many participants advance: those with a positive score at
least the score of the participant in place k (scores given in non-increasing order).

Reference: each participant is tested on their own against the score at place k.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1

UNREACHED = {"n max": "2^31-1 scores in the input (gigabytes)"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    k = r.int("k", 1, n)
    s = [r.int("s[i]", 0, INT_MAX) for _ in range(n)]
    r.require(all(s[i] >= s[i + 1] for i in range(n - 1)), "scores are not in non-increasing order")
    r.end()
    return n, k, s


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 30000
        s = sorted(
            (
                rng.choice([0, INT_MAX, rng.randint(0, INT_MAX), rng.randint(0, 3)])
                for _ in range(n)
            ),
            reverse=True,
        )
        k = rng.choice([1, n, rng.randint(1, n)])
        return f"{n} {k}\n{' '.join(map(str, s))}\n"
    n = rng.choice([1, 1, 2, 3, 4, rng.randint(1, 10), rng.randint(1, 30)])
    pool = rng.choice(
        [[0], [0, 1], [0, 5, 5, 7], [INT_MAX, 0], [rng.randint(0, 20) for _ in range(4)]]
    )
    s = sorted((rng.choice(pool) for _ in range(n)), reverse=True)
    k = rng.choice([1, n, rng.randint(1, n)])
    return f"{n} {k}\n{' '.join(map(str, s))}\n"


def reference(text):
    n, k, s = read(Reader(text))
    cut = s[k - 1]
    return str(sum(1 for x in s if x >= cut and x > 0))


def small_space():
    """Every non-increasing row of 1 to 4 scores in 0..3, with every place k."""
    for n in range(1, 5):
        for s in itertools.combinations_with_replacement(range(3, -1, -1), n):
            for k in range(1, n + 1):
                yield f"{n} {k}\n{' '.join(map(str, s))}\n"
