"""Model of line_up_extremes: the fewest exchanges of neighbours that leave a greatest height
first and a smallest height last.

Reference: breadth-first search over the lines reachable by exchanges of neighbours, from the
given line to the first line that starts with a greatest and ends with a smallest height (small
instances). Large instances count the moves directly: each exchange moves the first greatest
height one place forward or the last smallest one place back, less one where they cross.
"""
import itertools

from collections import deque

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 205)
    a = [r.int("a[i]", 1, 100) for _ in range(n)]
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 205
        a = [rng.choice([1, 100, rng.randint(1, 100)]) for _ in range(n)]
        return f"{n}\n{' '.join(map(str, a))}\n"
    n = rng.choice([1, 2, 2, 3, 4, 5, rng.randint(1, 7), rng.randint(1, 8)])
    pool = rng.choice(
        [[1], [100], [1, 100], [1, 2, 3], [5, 1, 5], [rng.randint(1, 100) for _ in range(4)]]
    )
    a = [rng.choice(pool) for _ in range(n)]
    return f"{n}\n{' '.join(map(str, a))}\n"


def reference(text):
    n, a = read(Reader(text))
    hi, lo = max(a), min(a)
    if n <= 8:
        start = tuple(a)
        seen = {start: 0}
        todo = deque([start])
        while todo:
            line = todo.popleft()
            if line[0] == hi and line[-1] == lo:
                return str(seen[line])
            for i in range(n - 1):
                nxt = line[:i] + (line[i + 1], line[i]) + line[i + 2 :]
                if nxt not in seen:
                    seen[nxt] = seen[line] + 1
                    todo.append(nxt)
    first_hi = a.index(hi)
    last_lo = n - 1 - a[::-1].index(lo)
    return str(first_hi + (n - 1 - last_lo) - (1 if last_lo < first_hi else 0))


def small_space():
    """Every line of 1 to 5 heights in 1..3."""
    for n in range(1, 6):
        for a in itertools.product(range(1, 4), repeat=n):
            yield f"{n}\n{' '.join(map(str, a))}\n"
