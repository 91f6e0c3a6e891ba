"""Model of next_prime_check: is m the prime that immediately follows the prime n?

Reference: walk up from n + 1 to the first prime (found by trial division) and compare it with m.
"""
from suite.model_kit import Reader


def is_prime(x):
    return x >= 2 and all(x % d for d in range(2, x))


def read(r):
    n = r.int("n", 2, 47)
    r.require(is_prime(n), "n is not a prime")
    m = r.int("m", None, 52)
    r.require(m > n, "m is not above n")
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, m = read(Reader(text))
    q = n + 1
    while not is_prime(q):
        q += 1
    return "YES" if q == m else "NO"


def generate(rng, size):
    primes = [p for p in range(2, 48) if is_prime(p)]
    n = rng.choice(primes + [2, 47, 43] if size == "small" else [47, 43])
    q = n + 1
    while not is_prime(q):
        q += 1
    m = rng.choice([q, q + 1, q - 1, n + 1, 52, rng.randint(n + 1, 52)])
    m = max(n + 1, min(m, 52))
    return f"{n} {m}\n"


def small_space():
    """Every valid input: each prime n of the table and every m from n + 1 to 52."""
    return (f"{n} {m}\n" for n in range(2, 48) if is_prime(n) for m in range(n + 1, 53))
