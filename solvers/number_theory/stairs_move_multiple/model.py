"""Model of stairs_move_multiple: the smallest number of moves of one or two stairs that climbs
exactly n stairs and is a multiple of m, or -1 when there is none.

Reference: c moves climb n stairs when c - t ones and t twos sum to n for some 0 <= t <= c, that is
t = n - c; try c = 1, 2, ..., n while n <= 10^5. For a larger n the same condition
ceil(n / 2) <= c <= n is met by the first multiple of m from ceil(n / 2), if it is still <= n.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, INT_MAX)
    m = r.int("m", 1, INT_MAX)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([INT_MAX, INT_MAX - 1, rng.randint(1, INT_MAX)])
        m = rng.choice([INT_MAX, 1, 2, n, n // 2, n // 2 + 1, rng.randint(1, n)])
    else:
        n = rng.choice([1, 2, 3, rng.randint(1, 60)])
        m = rng.choice(
            [1, 2, n, n + 1, n - 1 or 1, (n + 1) // 2, (n + 1) // 2 + 1, rng.randint(1, 70)]
        )
    return f"{n} {m}\n"


def reference(text):
    n, m = read(Reader(text))
    if n <= 10**5:
        for c in range(1, n + 1):
            if c % m == 0 and 0 <= n - c <= c:
                return f"{c}\n"
        return "-1\n"
    c = -(-(-(-n // 2)) // m) * m
    return f"{c}\n" if c <= n else "-1\n"


def small_space():
    """n and m from 1 to 45."""
    return (f"{n} {m}\n" for n in range(1, 46) for m in range(1, 46))
