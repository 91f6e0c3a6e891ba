"""Model of candy_queue_last: the child at the head of a queue gets m candies and goes home once
it has at least its wish, else rejoins the end; which child goes home last?

Reference: run the queue itself, child by child, until it is empty.
"""
import itertools
from collections import deque

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 100)
    m = r.int("m", 1, 100)
    wishes = [r.int("a", 1, 100) for _ in range(n)]
    r.end()
    return m, wishes


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, 6, rng.randint(1, 100)])
    m = rng.choice([1, 100]) if size == "max" else rng.choice([1, 2, 3, 100, rng.randint(1, 100)])
    wishes = [rng.choice([1, 100, m, m + 1, 2 * m, rng.randint(1, 100)]) for _ in range(n)]
    return f"{n} {m}\n" + " ".join(str(min(w, 100)) for w in wishes) + "\n"


def reference(text):
    m, wishes = read(Reader(text))
    queue = deque((i + 1, w) for i, w in enumerate(wishes))
    last = None
    while queue:
        child, want = queue.popleft()
        if want <= m:
            last = child
        else:
            queue.append((child, want - m))
    return str(last)


def small_space():
    """Every queue of at most three children wishing at most six candies, m up to four."""
    for n in range(1, 4):
        for m in range(1, 5):
            for wishes in itertools.product(range(1, 7), repeat=n):
                yield f"{n} {m}\n" + " ".join(map(str, wishes)) + "\n"
