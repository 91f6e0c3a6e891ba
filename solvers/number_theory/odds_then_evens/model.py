"""Model of odds_then_evens: the k-th number of 1..n listed odd numbers first, then even numbers,
each in increasing order.

Reference: for n up to 2000, build the list. Beyond, count: the odd numbers of 1..n are
1, 3, ..., and number (n + 1) // 2 of them; position k is the k-th odd number, or else the
(k - that count)-th even number.
"""
from suite.model_kit import Reader

LL_MAX = 2**63 - 1


def read(r):
    n = r.int("n", 1, LL_MAX)
    k = r.int("k", 1, LL_MAX)
    r.require(k <= n, "k > n")
    r.end()
    return n, k


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, k = read(Reader(text))
    if n <= 2000:
        order = [v for v in range(1, n + 1) if v % 2] + [v for v in range(1, n + 1) if v % 2 == 0]
        return str(order[k - 1])
    odds = len(range(1, n + 1, 2))
    return str(2 * k - 1 if k <= odds else 2 * (k - odds))


def generate(rng, size):
    if size == "max":
        n = rng.choice([LL_MAX, LL_MAX - 1])
        k = rng.choice([1, n, (n + 1) // 2, (n + 1) // 2 + 1, rng.randint(1, n)])
        return f"{n} {k}\n"
    n = rng.choice(
        [1, 2, 3, 7, 10, rng.randint(1, 50), rng.randint(1, 2000), rng.randint(1, LL_MAX)]
    )
    half = (n + 1) // 2
    k = rng.choice([1, n, half, half + 1, rng.randint(1, n)])
    return f"{n} {min(max(k, 1), n)}\n"


def small_space():
    """n from 1 to 60 with every position k."""
    return (f"{n} {k}\n" for n in range(1, 61) for k in range(1, n + 1))
