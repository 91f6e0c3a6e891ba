"""Model of doubling_queue: the n-th name taken from a queue that starts Ambrelt, Bostrey, Cavila,
Dravonek, Elvaquo, where each name taken from the front goes back to the end twice.

Reference: for n up to 5000 the queue is simulated. Beyond, the queue's own rule read backwards:
from the sixth name on, the names taken are the earlier taken names each doubled (the k-th
taken name comes back as the names taken 6 + 2(k-1) and 7 + 2(k-1)), so name n is name
(n - 6) // 2 + 1; repeat until n <= 5.
"""
from collections import deque

from suite.model_kit import Reader

NAMES = ["Ambrelt", "Bostrey", "Cavila", "Dravonek", "Elvaquo"]
LL_MAX = 2**63 - 1
SIMULATE = 5000


def read(r):
    n = r.int("n", 1, LL_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n = read(Reader(text))
    if n <= SIMULATE:
        queue = deque(NAMES)
        for _ in range(n - 1):
            name = queue.popleft()
            queue.extend((name, name))
        return queue[0] + "\n"
    while n > 5:
        n = (n - 6) // 2 + 1
    return NAMES[n - 1] + "\n"


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([LL_MAX, LL_MAX - 1, 5 * (2 ** 60 - 1), 5 * (2 ** 60 - 1) + 1, rng.randint(1, LL_MAX)])}\n"
    stage_ends = [5 * (2**r - 1) for r in range(1, 10)]
    e = rng.choice(stage_ends)
    n = rng.choice(
        [
            1,
            2,
            5,
            6,
            7,
            8,
            15,
            16,
            1802,
            e,
            e + 1,
            e - 1,
            rng.randint(1, 200),
            rng.randint(1, SIMULATE),
            rng.randint(1, LL_MAX),
            10**9,
        ]
    )
    return f"{max(n, 1)}\n"


def small_space():
    """n from 1 to 2000 (stages 0 to 8)."""
    return (f"{n}\n" for n in range(1, 2001))
