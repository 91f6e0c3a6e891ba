"""Model of closest_neighbours_circle: two neighbouring positions in a circle whose values differ
the least; ties go to the first pair found, the wrap-around pair (n, 1) before (1, 2), (2, 3), ...

Reference: the list of all neighbouring pairs in that order, and the first with the least
difference. Any neighbouring pair with the least difference is a right answer, its two positions
in either order: check() accepts exactly those.
"""
import itertools
import re

from suite.model_kit import Reader, tokens

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 2, 102)
    h = [r.int("h[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.end()
    return n, h


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 102 if size == "max" else rng.choice([2, 2, 3, 4, rng.randint(2, 8), rng.randint(2, 102)])
    pool = rng.choice(
        [
            [INT_MIN, INT_MAX],
            [INT_MIN, INT_MAX, 0],
            [1, 2, 3],
            [5],
            [rng.randint(INT_MIN, INT_MAX) for _ in range(3)],
        ]
    )
    h = [rng.choice(pool + [rng.randint(-20, 20)]) for _ in range(n)]
    return f"{n}\n{' '.join(map(str, h))}\n"


def reference(text):
    n, h = read(Reader(text))
    pairs = [(n, 1)] + [(p, p + 1) for p in range(1, n)]
    diff = [abs(h[i - 1] - h[j - 1]) for i, j in pairs]
    i, j = pairs[diff.index(min(diff))]
    return f"{i} {j}\n"


def all_answers(text):
    n, h = read(Reader(text))
    least = min(abs(h[p] - h[(p + 1) % n]) for p in range(n))
    out = set()
    for p in range(n):
        if abs(h[p] - h[(p + 1) % n]) == least:
            i, j = str(p + 1), str((p + 1) % n + 1)
            out |= {(i, j), (j, i)}
    return out


PLAIN = re.compile(r"0|-?[1-9][0-9]*")


def check(text, output):
    n, h = read(Reader(text))
    words = tokens(output)
    if len(words) != 2 or not all(PLAIN.fullmatch(w) for w in words):
        return "not two positions"
    i, j = map(int, words)
    if not (1 <= i <= n and 1 <= j <= n) or (j - i) % n not in (1, n - 1):
        return f"positions {i} and {j} are not neighbours"
    least = min(abs(h[p] - h[(p + 1) % n]) for p in range(n))
    if abs(h[i - 1] - h[j - 1]) != least:
        return f"positions {i} and {j} differ by more than the least difference {least}"
    return None


def small_space():
    """Every circle of 2 to 4 values in 0..4."""
    for n in range(2, 5):
        for h in itertools.product(range(5), repeat=n):
            yield f"{n}\n{' '.join(map(str, h))}\n"
