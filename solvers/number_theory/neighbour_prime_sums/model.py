"""Model of neighbour_prime_sums: are there at least k primes q <= n that equal the sum of two
consecutive primes plus 1?

Reference: for every prime q in 2..n, try every pair of consecutive primes p < p' (no prime
between them) below q and see whether p + p' + 1 = q; count such q and compare with k.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 2, 1000)
    k = r.int("k", 0, INT_MAX)
    r.end()
    return n, k


def validate(text):
    return Reader.check(text, read)


def is_prime(x):
    return x >= 2 and all(x % d for d in range(2, x))


def reference(text):
    n, k = read(Reader(text))
    primes = [q for q in range(2, n + 1) if is_prime(q)]
    found = sum(
        1 for q in primes if any(primes[i] + primes[i + 1] + 1 == q for i in range(len(primes) - 1))
    )
    return "YES\n" if found >= k else "NO\n"


def generate(rng, size):
    if size == "max":
        return f"1000 {rng.choice([44, 45, INT_MAX, 0])}\n"
    n = rng.choice(
        [2, 3, 12, 13, 18, 19, 27, 45, 990, 991, 1000, rng.randint(2, 100), rng.randint(2, 1000)]
    )
    k = rng.choice([0, 1, 2, 5, 7, rng.randint(0, 45), INT_MAX])
    return f"{n} {k}\n"


def small_space():
    """n from 2 to 100 and k from 0 to 6 (at most 5 such primes up to 100)."""
    return (f"{n} {k}\n" for n in range(2, 101) for k in range(7))
