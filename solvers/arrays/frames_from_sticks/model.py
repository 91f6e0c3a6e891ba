"""Model of frames_from_sticks: how many frames can be built from n sticks, a frame taking two
sticks of one length and two of another or the same length.

Reference: a search over every way to build the next frame (any two lengths, equal or not, with
enough sticks left), memoised on the multiset of stick counts; large instances use the count of
disjoint equal pairs, halved.
"""
import itertools

from functools import lru_cache

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 101)
    a = [r.int("a[i]", 1, 100) for _ in range(n)]
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 101
        a = [rng.choice([100, 1, rng.randint(1, 100)]) for _ in range(n)]
        return f"{n}\n{' '.join(map(str, a))}\n"
    n = rng.choice([1, 2, 3, 4, 4, 5, rng.randint(1, 12), rng.randint(1, 14)])
    pool = rng.choice([[1], [100], [2, 3], [1, 100, 7], [rng.randint(1, 100) for _ in range(4)]])
    a = [rng.choice(pool) for _ in range(n)]
    return f"{n}\n{' '.join(map(str, a))}\n"


@lru_cache(maxsize=None)
def most_frames(counts):
    best = 0
    for x in range(len(counts)):
        for y in range(x, len(counts)):
            c = list(counts)
            c[x] -= 2
            c[y] -= 2
            if min(c) >= 0:
                best = max(best, 1 + most_frames(tuple(sorted(v for v in c if v))))
    return best


def reference(text):
    n, a = read(Reader(text))
    counts = tuple(sorted(a.count(v) for v in set(a)))
    if n <= 16:
        return str(most_frames(counts))
    return str(sum(c // 2 for c in counts) // 2)


def small_space():
    """Every 1 to 6 sticks of lengths 1..3."""
    for n in range(1, 7):
        for a in itertools.product(range(1, 4), repeat=n):
            yield f"{n}\n{' '.join(map(str, a))}\n"
