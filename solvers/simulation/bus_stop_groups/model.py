"""Model of bus_stop_groups: how many buses of m places carry a queue of groups boarding in order,
a group that does not fit waiting, with everyone behind it, for the next bus?

Reference: send buses one after another; each takes groups from the front of the queue while the
next group fits in its remaining places.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 100)
    m = r.int("m", 1, 100)
    groups = [r.int("a", 1, m) for _ in range(n)]
    r.end()
    return m, groups


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 100)])
    m = 100 if size == "max" else rng.choice([1, 2, 3, 4, rng.randint(1, 100)])
    groups = [rng.choice([1, m, m // 2 or 1, rng.randint(1, m)]) for _ in range(n)]
    return f"{n} {m}\n" + " ".join(map(str, groups)) + "\n"


def reference(text):
    m, groups = read(Reader(text))
    queue, buses = list(groups), 0
    while queue:
        buses += 1
        places = m
        while queue and queue[0] <= places:
            places -= queue.pop(0)
    return str(buses)


def small_space():
    """Every queue of at most four groups for buses of at most four places."""
    for n in range(1, 5):
        for m in range(1, 5):
            for groups in itertools.product(range(1, m + 1), repeat=n):
                yield f"{n} {m}\n" + " ".join(map(str, groups)) + "\n"
