"""Model of elevator_trips_time: the least time for an elevator of capacity k, starting and ending
on floor 1 and taking one time unit per floor, to carry n people to their floors.

Reference: on small instances every split of the people into trips of at most k is tried; a
trip takes 2 * (its highest floor - 1). Large instances take the trips in descending order of
floor, k people at a time.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, 2000)
    k = r.int("k", 1, INT_MAX)
    f = [r.int("f[i]", 2, 2000) for _ in range(n)]
    r.end()
    return n, k, f


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 2000
        k = rng.choice([1, INT_MAX, rng.randint(1, 50)])
        f = [rng.choice([2, 2000, rng.randint(2, 2000)]) for _ in range(n)]
        return f"{n} {k}\n{' '.join(map(str, f))}\n"
    n = rng.choice([1, 2, 3, 4, rng.randint(1, 7), rng.randint(1, 7)])
    k = rng.choice([1, 1, 2, 3, n, INT_MAX, rng.randint(1, 4)])
    pool = rng.choice([[2], [2000], [2, 3, 4], [50, 100], [rng.randint(2, 20) for _ in range(3)]])
    f = [rng.choice(pool) for _ in range(n)]
    return f"{n} {k}\n{' '.join(map(str, f))}\n"


def splits(people, k):
    """Every split of the list people into trips of at most k."""
    if not people:
        yield []
        return
    first, rest = people[0], people[1:]
    for sub in splits(rest, k):
        for i in range(len(sub)):
            if len(sub[i]) < k:
                yield sub[:i] + [sub[i] + [first]] + sub[i + 1 :]
        yield sub + [[first]]


def reference(text):
    n, k, f = read(Reader(text))
    if n <= 7:
        return str(min(sum(2 * (max(t) - 1) for t in trips) for trips in splits(f, k)))
    order = sorted(f, reverse=True)
    return str(sum(2 * (order[i] - 1) for i in range(0, n, k)))


def small_space():
    """Every 1 to 3 people bound for floors 2..6, with room for 1 to 4 at a time."""
    for n in range(1, 4):
        for f in itertools.product(range(2, 7), repeat=n):
            for k in range(1, 5):
                yield f"{n} {k}\n{' '.join(map(str, f))}\n"
