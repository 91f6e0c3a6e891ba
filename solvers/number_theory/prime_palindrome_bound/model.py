"""Model of prime_palindrome_bound: the largest n <= 10^7 with pi(n) <= (p / q) * rub(n), pi
counting the primes and rub the decimal palindromes among 1..n.

Reference: if n qualifies and n + 1 does not, pi grew, so n + 1 is a prime; the answer is therefore
10^7 or a prime less one. Every such candidate is visited once (primes by a sieve, palindromes
built from their first halves; about two seconds, once), from the largest down, keeping those whose
ratio pi(n) / rub(n) is below that of every larger candidate. The answer is the first kept
candidate with q * pi(n) <= p * rub(n): any larger qualifying candidate would have been kept first.
All comparisons are exact, by cross-multiplication.
"""
import bisect
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
LIMIT = 10**7
_stairs = []


def stairs():
    """(n, pi(n), rub(n)) of the candidates, largest n first, each with a ratio pi / rub below that
    of every larger candidate."""
    if not _stairs:
        sieve = bytearray([1]) * (LIMIT + 1)
        sieve[0] = sieve[1] = 0
        for i in range(2, int(LIMIT**0.5) + 1):
            if sieve[i]:
                sieve[i * i :: i] = bytes(len(range(i * i, LIMIT + 1, i)))
        primes = list(itertools.compress(range(LIMIT + 1), sieve))
        palindromes = set()
        for half in range(1, 10000):
            s = str(half)
            palindromes.update((int(s + s[::-1]), int(s + s[-2::-1])))
        palindromes = sorted(x for x in palindromes if x <= LIMIT)
        candidates = [(LIMIT, len(primes))] + [
            (primes[k] - 1, k) for k in range(len(primes) - 1, -1, -1)
        ]
        best, built = None, []
        for n, pi in candidates:
            rub = bisect.bisect_right(palindromes, n)
            if best is None or pi * best[1] < best[0] * rub:
                best = (pi, rub)
                built.append((n, pi, rub))
        _stairs.extend(built)  # at once: a build cut short by a time budget leaves no half list
    return _stairs


def read(r):
    p = r.int("p", 1, INT_MAX)
    q = r.int("q", 1, INT_MAX)
    r.end()
    return p, q


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        p, q = rng.choice(
            [
                (INT_MAX, 1),
                (1, INT_MAX),
                (INT_MAX, INT_MAX),
                (60, 1),
                (61, 1),
                (rng.randint(1, INT_MAX), rng.randint(1, INT_MAX)),
            ]
        )
    else:
        q = rng.choice([1, 1, 2, 3, 4, rng.randint(1, 50)])
        p = rng.choice([1, q, q + 1, rng.randint(1, 4 * q), rng.randint(1, 62 * q)])
    return f"{p} {q}\n"


def reference(text):
    p, q = read(Reader(text))
    for n, pi, rub in stairs():
        if q * pi <= p * rub:
            return f"{n}\n"
    raise AssertionError("n = 1 always qualifies")


def small_space():
    """p and q from 1 to 12."""
    return (f"{p} {q}\n" for p in range(1, 13) for q in range(1, 13))
