"""Model of equal_sum_cuts: how many cuts split a row into a non-empty left and right piece of
equal sums.

Reference: each of the n - 1 cuts is tried, both pieces summed directly (on large instances the
left sum is carried along and the right one is the total minus it).
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 1, 100000)
    a = []
    s = 0
    for _ in range(n):
        a.append(r.int("a[i]", INT_MIN, INT_MAX))
        s += a[-1]
        r.require(INT_MIN <= s <= INT_MAX, "a prefix sum leaves 32 bits")
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 100000
        kind = rng.randrange(3)
        if kind == 0:
            a = [0] * n
        elif kind == 1:  # large alternating values: prefix sums swing to the 32-bit ends
            n = 20000
            a = [INT_MAX if i % 2 == 0 else -INT_MAX for i in range(n)]
        else:
            n = 20000
            a = [INT_MIN] + [rng.choice([0, 1]) for _ in range(n - 2)] + [INT_MAX]
        return f"{n}\n{' '.join(map(str, a))}\n"
    n = rng.choice([1, 2, 2, 3, 4, rng.randint(1, 10), rng.randint(1, 30)])
    pool = rng.choice(
        [[0], [0, 1, -1], [1, 2, 3, -2], [INT_MAX, -INT_MAX, 0], [INT_MIN, INT_MAX, 0, 1]]
    )
    while True:
        a = [rng.choice(pool) for _ in range(n)]
        text = f"{n}\n{' '.join(map(str, a))}\n"
        if validate(text) is None:
            return text


def reference(text):
    n, a = read(Reader(text))
    if n <= 200:
        count = sum(1 for p in range(1, n) if sum(a[:p]) == sum(a[p:]))
    else:
        total, left, count = sum(a), 0, 0
        for p in range(1, n):
            left += a[p - 1]
            count += left == total - left
    return f"{count}\n"


def small_space():
    """Every row of 1 to 4 cells holding -2..2."""
    for n in range(1, 5):
        for a in itertools.product(range(-2, 3), repeat=n):
            yield f"{n}\n{' '.join(map(str, a))}\n"
