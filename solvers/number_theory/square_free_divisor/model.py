"""Model of square_free_divisor: the largest divisor of n divisible by no square greater than 1.

Reference: for n <= 3000, every divisor from n down, tested against every square 4, 9, 16, ...
For a larger n, the product of the distinct primes of n, found by trial division.
"""
from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 10**12)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice(
            [10**12, 999966000289, 999999999989, 2**39, 999999999999, rng.randint(1, 10**12)]
        )
    else:
        n = rng.choice([1, 2, 4, 8, 12, 36, 720, 2310, 2**11, 3**7, rng.randint(1, 3000)])
    return f"{n}\n"


def square_free(d):
    return all(d % (k * k) for k in range(2, int(d**0.5) + 2))


def reference(text):
    n = read(Reader(text))
    if n <= 3000:
        return str(next(d for d in range(n, 0, -1) if n % d == 0 and square_free(d)))
    product, p = 1, 2
    while p * p <= n:
        if n % p == 0:
            product *= p
            while n % p == 0:
                n //= p
        p += 1
    return str(product * n)


def small_space():
    """n from 1 to 2000."""
    return (f"{n}\n" for n in range(1, 2001))
