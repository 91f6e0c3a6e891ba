"""Model of difference_sequence_term: the n-th term, as a residue modulo 1000000007 in
0..1000000006, of f1 = x, f2 = y, f(i+1) = f(i) - f(i-1).

Reference: run the recurrence in unbounded integers, up to n itself while n <= 10^5; a larger n is
first brought down by a multiple of 6, the sequence's period (f(i+3) = -f(i)).
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1
P = 1000000007


def read(r):
    x = r.int("x", -(10**9), 10**9)
    y = r.int("y", -(10**9), 10**9)
    n = r.int("n", 1, INT_MAX)
    r.end()
    return x, y, n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    value = lambda: rng.choice([10**9, -(10**9), 0, 1, -1, rng.randint(-(10**9), 10**9)])
    if size == "max":
        n = rng.choice([INT_MAX, INT_MAX - rng.randint(0, 5), rng.randint(1, INT_MAX)])
    else:
        n = rng.choice([1, 2, 3, 4, 5, 6, 7, rng.randint(1, 100)])
    return f"{value()} {value()}\n{n}\n"


def reference(text):
    x, y, n = read(Reader(text))
    if n > 10**5:
        n -= (n - 7) // 6 * 6
    f = [None, x, y]
    while len(f) <= n:
        f.append(f[-1] - f[-2])
    return f"{f[n] % P}\n"


def small_space():
    """x and y from -3 to 3, n from 1 to 12 (two periods)."""
    return (f"{x} {y}\n{n}\n" for x in range(-3, 4) for y in range(-3, 4) for n in range(1, 13))
