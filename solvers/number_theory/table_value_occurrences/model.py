"""Model of table_value_occurrences: the number of cells (i, j) of the n x n table whose value
i * j equals x (n <= 0: no table; x <= 0: in no cell).

Reference: for n <= 60, every cell is tested. For a larger n, row i holds x exactly when i divides
x and x / i <= n: x is factored (trial division, Miller-Rabin and Pollard rho), its divisors listed
from the factors, and the divisors d with d <= n and x / d <= n counted.
"""
import math
import random

from suite.model_kit import Reader

LL_MIN, LL_MAX = -(2**63), 2**63 - 1


def is_prime(n):
    if n < 2:
        return False
    for p in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        if n % p == 0:
            return n == p
    d, r = n - 1, 0
    while d % 2 == 0:
        d, r = d // 2, r + 1
    for a in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(r - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def factor(n, out):
    if n == 1:
        return
    for p in (2, 3, 5, 7, 11, 13):
        while n % p == 0:
            out.append(p)
            n //= p
    if n == 1:
        return
    if is_prime(n):
        out.append(n)
        return
    rng = random.Random(n)
    while True:
        c, x = rng.randrange(1, n), rng.randrange(2, n)
        y, d = x, 1
        while d == 1:
            x = (x * x + c) % n
            y = (y * y + c) % n
            y = (y * y + c) % n
            d = math.gcd(abs(x - y), n)
        if d != n:
            factor(d, out)
            factor(n // d, out)
            return


def divisors(n):
    primes = []
    factor(n, primes)
    result = [1]
    for p in set(primes):
        e = primes.count(p)
        result = [d * p**k for d in result for k in range(e + 1)]
    return result


def read(r):
    n = r.int("n", LL_MIN, LL_MAX)
    x = r.int("x", LL_MIN, LL_MAX)
    r.end()
    return n, x


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([LL_MAX, 3037000499, 10**9, rng.randint(1, LL_MAX), LL_MIN])
        x = rng.choice(
            [
                LL_MAX,
                963761198400,
                9223371873002223329,
                2**62,
                3**39,
                rng.randint(1, LL_MAX),
                LL_MIN,
                897612484786617600,
            ]
        )
    else:
        n = rng.choice([1, 2, 6, 10, 60, 0, -3, rng.randint(1, 60)])
        x = rng.choice(
            [
                1,
                0,
                -4,
                12,
                36,
                720,
                n * n,
                n * n + 1,
                n * (n - 1),
                rng.randint(1, 3600),
                rng.randint(1, 100),
            ]
        )
    return f"{n} {x}\n"


def reference(text):
    n, x = read(Reader(text))
    if n <= 60:
        return f"{sum(1 for i in range(1, n + 1) for j in range(1, n + 1) if i * j == x)}\n"
    if x <= 0:
        return "0\n"
    return f"{sum(1 for d in divisors(x) if d <= n and x // d <= n)}\n"


def small_space():
    """n from -1 to 8 and x from -1 to 70."""
    return (f"{n} {x}\n" for n in range(-1, 9) for x in range(-1, 71))
