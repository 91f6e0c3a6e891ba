"""Model of worst_case_presses: the sum over i = 1..n of (n - i)*i + 1 (presses to find a secret
order of n buttons in the worst case), in exact integers however large.

Reference: the sum term by term for n up to 10^5; beyond, the same sum from the power sums
n * sum(i) - sum(i^2) + n with sum(i) = n(n+1)/2 and sum(i^2) = n(n+1)(2n+1)/6.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, INT_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n = read(Reader(text))
    if n <= 10**5:
        return str(sum((n - i) * i + 1 for i in range(1, n + 1)))
    return str(n * (n * (n + 1) // 2) - n * (n + 1) * (2 * n + 1) // 6 + n)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([INT_MAX, 3810779, 3810778, rng.randint(1, INT_MAX)])}\n"
    return f"{rng.choice([1, 2, 3, 4, 5, rng.randint(1, 100), rng.randint(1, 10 ** 5), 3810778, 3810779, 3810780, rng.randint(1, INT_MAX), 2097152, 2642245])}\n"


def small_space():
    """n from 1 to 2000."""
    return (f"{n}\n" for n in range(1, 2001))
