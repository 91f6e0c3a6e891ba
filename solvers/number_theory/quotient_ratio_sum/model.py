"""Model of quotient_ratio_sum: modulo 1000000007, the sum of all x > 0 with x mod b != 0 and
(x div b) / (x mod b) an integer k in 1..a.

Reference: for small a and b, try every x up to a*(b-1)*b + b - 1 (above it x div b exceeds
a*(x mod b)) and test the condition as stated. For larger ones, sum k*r*b + r over r = 1..b-1 and
k = 1..a in exact integers, by the sums of 1..a and 1..b-1.
"""
from suite.model_kit import Reader

P = 1000000007


def read(r):
    a = r.int("a", 1, 10**9)
    b = r.int("b", 1, 10**9)
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        a = rng.choice([10**9, 10**9 - 1, rng.randint(1, 10**9)])
        b = rng.choice([10**9, 1, 2, rng.randint(1, 10**9)])
    else:
        a, b = rng.choice([1, 2, 3, rng.randint(1, 12)]), rng.choice([1, 2, 3, rng.randint(1, 12)])
    return f"{a} {b}\n"


def reference(text):
    a, b = read(Reader(text))
    if a * b * b <= 2 * 10**4:
        total = 0
        for x in range(1, a * (b - 1) * b + b):
            q, r = divmod(x, b)
            if r != 0 and q % r == 0 and 1 <= q // r <= a:
                total += x
        return f"{total % P}\n"
    sum_k, sum_r = a * (a + 1) // 2, (b - 1) * b // 2
    return f"{(b * sum_k * sum_r + a * sum_r) % P}\n"


def small_space():
    """a and b from 1 to 45."""
    return (f"{a} {b}\n" for a in range(1, 46) for b in range(1, 46))
