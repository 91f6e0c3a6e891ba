"""Model of increasing_by_steps: the fewest moves, each adding d to one element, that make the
sequence strictly increasing.

Reference: dynamic programming over every choice: element i may receive any number of moves
c_i from 0 up to a bound (a raised element never needs to exceed the largest element plus n*d);
for each reachable value of element i the fewest moves so far are kept, and element i + 1 may
take any value above it. Large instances (beyond the table) use the exact count of moves that
lift each element just past the one before it.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1

UNREACHED = {"n max": "a count of 2^31-1 needs that many elements in the input (gigabytes)"}


def least_raise(b, d):
    """Element by element, the smallest raised value past the previous one: (moves, largest)."""
    moves, prev, top = 0, None, 0
    for x in b:
        if prev is not None and x <= prev:
            c = (prev - x) // d + 1
            moves += c
            x += c * d
        prev = x
        top = max(top, x, moves)
    return moves, top


def read(r):
    n = r.int("n", 1, INT_MAX)
    d = r.int("d", 1, INT_MAX)
    b = [r.int("b[i]", 1, INT_MAX) for _ in range(n)]
    r.require(least_raise(b, d)[1] <= INT_MAX, "a raised element or the move count exceeds 2^31-1")
    r.end()
    return n, d, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        kind = rng.randrange(3)
        if kind == 0:  # one huge raise
            n, d, b = 2, 1, [INT_MAX - 1, 1]
            b = [INT_MAX // 2 + 1, 1] if rng.random() < 0.5 else [INT_MAX - 1, 1]
        elif kind == 1:  # many raises by d = 1
            n, d = 40000, 1
            b = [rng.randint(1, 40000) for _ in range(n)]
        else:
            n, d = 3, INT_MAX
            b = [rng.choice([1, INT_MAX]), 1, INT_MAX]
            b = (
                [1, INT_MAX, rng.randint(1, 5)]
                if rng.random() < 0.5
                else [INT_MAX, rng.randint(1, 9), INT_MAX]
            )
            n = 3
        text = f"{n} {d}\n{' '.join(map(str, b))}\n"
        return text if validate(text) is None else "2 1\n1 2147483647\n"
    n = rng.choice([1, 2, 2, 3, 4, rng.randint(1, 6)])
    d = rng.choice([1, 1, 2, 3, rng.randint(1, 6)])
    b = [rng.choice([1, 1, 2, 5, rng.randint(1, 12)]) for _ in range(n)]
    return f"{n} {d}\n{' '.join(map(str, b))}\n"


def reference(text):
    n, d, b = read(Reader(text))
    top = max(b) + n * d
    if n > 8 or top // d > 200:
        return str(least_raise(b, d)[0])
    best = {b[0] + c * d: c for c in range(0, (top - b[0]) // d + 1)}  # value -> fewest moves
    for x in b[1:]:
        nxt = {}
        for c in range(0, (top - x) // d + 1):
            v = x + c * d
            prior = [m for pv, m in best.items() if pv < v]
            if prior:
                nxt[v] = min(prior) + c
        best = nxt
    return str(min(best.values()))


def small_space():
    """Every 1 to 3 elements in 1..4 with a step d of 1..3."""
    for n in range(1, 4):
        for d in range(1, 4):
            for b in itertools.product(range(1, 5), repeat=n):
                yield f"{n} {d}\n{' '.join(map(str, b))}\n"
