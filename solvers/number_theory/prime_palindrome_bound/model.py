"""Model of prime_palindrome_bound: the largest n <= 10^7 with pi(n) <= (p / q) * rub(n), pi
counting the primes and rub the decimal palindromes among 1..n.

Reference: the primes up to 10^7 (a sieve, made once, about two seconds) and the palindromes (built
from their first halves). Between one palindrome and the next, rub(n) = k stays fixed, and n
qualifies exactly when pi(n) <= floor(p*k / q) = L, that is when n is below the (L+1)-th prime;
the answer is the end of the last stretch where some n qualifies. The test is exact in integers.
"""
import bisect
import itertools

from model_kit import Reader

INT_MAX = 2 ** 31 - 1
LIMIT = 10 ** 7
_tables = []


def tables():
    if not _tables:
        sieve = bytearray([1]) * (LIMIT + 1)
        sieve[0] = sieve[1] = 0
        for i in range(2, int(LIMIT ** 0.5) + 1):
            if sieve[i]:
                sieve[i * i::i] = bytes(len(range(i * i, LIMIT + 1, i)))
        primes = list(itertools.compress(range(LIMIT + 1), sieve))
        palindromes = set()
        for half in range(1, 10000):
            s = str(half)
            palindromes.update((int(s + s[::-1]), int(s + s[-2::-1])))
        _tables.extend([primes, sorted(x for x in palindromes if x <= LIMIT)])
    return _tables


def read(r):
    p = r.int("p", 1, INT_MAX)
    q = r.int("q", 1, INT_MAX)
    r.end()
    return p, q


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        p, q = rng.choice([(INT_MAX, 1), (1, INT_MAX), (INT_MAX, INT_MAX), (60, 1), (61, 1),
                           (rng.randint(1, INT_MAX), rng.randint(1, INT_MAX))])
    else:
        q = rng.choice([1, 1, 2, 3, 4, rng.randint(1, 50)])
        p = rng.choice([1, q, q + 1, rng.randint(1, 4 * q), rng.randint(1, 62 * q)])
    return f"{p} {q}\n"


def reference(text):
    p, q = read(Reader(text))
    primes, palindromes = tables()
    for k in range(len(palindromes), 0, -1):          # stretch with rub(n) = k
        start = palindromes[k - 1]
        end = palindromes[k] - 1 if k < len(palindromes) else LIMIT
        allowed = p * k // q                          # the most primes pi(n) may count
        below = primes[allowed] - 1 if allowed < len(primes) else LIMIT
        if bisect.bisect_right(primes, start) <= allowed:   # pi(start) within the bound
            return f"{min(end, below)}\n"
    return "1\n"
