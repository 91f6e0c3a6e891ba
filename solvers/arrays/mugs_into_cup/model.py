"""Model of mugs_into_cup: can all mugs but one be emptied into a cup of volume s without
overflowing it?

Reference: each mug is tried as the one left full; the others' volumes are added up and set
against s.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1

UNREACHED = {"n max": "2^31-1 volumes in the input (gigabytes)"}


def read(r):
    n = r.int("n", 2, INT_MAX)
    s = r.int("s", 1, INT_MAX)
    a = [r.int("a[i]", -99, INT_MAX) for _ in range(n)]
    r.end()
    return n, s, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 20000
        s = rng.choice([INT_MAX, 1])
        a = [rng.choice([-99, INT_MAX, rng.randint(-99, INT_MAX)]) for _ in range(n)]
        return f"{n} {s}\n{' '.join(map(str, a))}\n"
    n = rng.choice([2, 2, 3, 4, rng.randint(2, 8), rng.randint(2, 20)])
    pool = rng.choice(
        [
            [1],
            [3, 1, 4],
            [-99, 0, 5],
            [INT_MAX],
            [-99, INT_MAX],
            [rng.randint(-99, 20) for _ in range(3)],
        ]
    )
    a = [rng.choice(pool) for _ in range(n)]
    rest = sum(a) - max(a)
    s = rng.choice(
        [1, INT_MAX, max(1, min(INT_MAX, rest)), max(1, min(INT_MAX, rest - 1)), rng.randint(1, 30)]
    )
    return f"{n} {s}\n{' '.join(map(str, a))}\n"


def reference(text):
    n, s, a = read(Reader(text))
    if n <= 200:
        ok = any(sum(a[:i] + a[i + 1 :]) <= s for i in range(n))
    else:
        total = sum(a)
        ok = any(total - x <= s for x in a)
    return "YES\n" if ok else "NO\n"


def small_space():
    """Every 2 or 3 mugs of volumes 0..3 with a cup of 1..4."""
    for n in (2, 3):
        for s in range(1, 5):
            for a in itertools.product(range(4), repeat=n):
                yield f"{n} {s}\n{' '.join(map(str, a))}\n"
