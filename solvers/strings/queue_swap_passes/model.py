"""Model of queue_swap_passes: a queue of 'B' and 'G' after t steps, in each of which every 'B'
standing directly in front of a 'G' swaps places with it, all such swaps at once.

Reference: each step finds the B-G pairs of the queue as it stands and swaps them all together;
once a step changes nothing the queue stays as it is, so the remaining steps are not made.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, 55)
    t = r.int("t", 0, INT_MAX)
    queue = r.word("queue", "BG", n, n)
    r.end()
    return t, queue


def validate(text):
    return Reader.check(text, read)


def reference(text):
    t, queue = read(Reader(text))
    q = list(queue)
    for _ in range(t):
        pairs = [i for i in range(1, len(q)) if q[i - 1] == "B" and q[i] == "G"]
        if not pairs:
            break
        for i in pairs:
            q[i - 1], q[i] = "G", "B"
    return "".join(q)


def generate(rng, size):
    n = 55 if size == "max" else rng.choice([1, 2, 3, 4, 5, rng.randint(1, 12)])
    t = (
        rng.choice([INT_MAX, 0, 55, 110])
        if size == "max"
        else rng.choice([0, 1, 2, 3, n, 2 * n, rng.randint(0, 20), INT_MAX])
    )
    queue = "".join(rng.choice(rng.choice(["BG", "B", "G", "BBG", "BGG"])) for _ in range(n))
    return f"{n} {t}\n{queue}\n"


def small_space():
    """Every queue of at most five, over 0 to 5 steps."""
    for n in range(1, 6):
        for q in itertools.product("BG", repeat=n):
            for t in range(6):
                yield f"{n} {t}\n" + "".join(q) + "\n"
