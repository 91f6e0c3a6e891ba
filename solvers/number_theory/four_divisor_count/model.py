"""Model of four_divisor_count: how many integers in 1..n have exactly four positive divisors.

Reference: for n up to 10^5, count the divisors of every k <= n (a table of divisor counts built
by adding 1 at every multiple of every j) and count the k with four. For larger small instances
(up to 2 * 10^6, across the solver's switch at 10^6) a different exact method than the solver's
prime-count recurrence: a plain segmented sieve of Eratosthenes up to n/2 that counts primes as
it goes, and the answer: over primes p with p*p < n, the primes q with p < q <= n/p, plus the
primes p with p^3 <= n.
MAX_REFERENCE = False: at n = 10^11 both would need a sieve to 5 * 10^10; the case table holds
n = 10^11; its other large n (up to 2 * 10^9) agree with the sieve, run by hand.
"""
from suite.model_kit import Reader

LIMIT = 10**11
DIV_LIMIT = 10**5
SIEVE_LIMIT = 10**6
SEGMENT = 10**6
SIEVE_REACH = 2 * 10**9  # the largest n the sieve is run on (by hand, on the case table)
MAX_REFERENCE = False
_cache = {}


def read(r):
    n = r.int("n", 1, LIMIT)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def four_prefix():
    """four[k] = how many of 1..k have exactly four divisors, by counting divisors."""
    if "four" not in _cache:
        d = [0] * (DIV_LIMIT + 1)
        for j in range(1, DIV_LIMIT + 1):
            for m in range(j, DIV_LIMIT + 1, j):
                d[m] += 1
        four, run = [0] * (DIV_LIMIT + 1), 0
        for k in range(1, DIV_LIMIT + 1):
            run += d[k] == 4
            four[k] = run
        _cache["four"] = four
    return _cache["four"]


def small_primes(limit):
    is_p = bytearray([1]) * (limit + 1)
    is_p[0:2] = b"\0\0"[: limit + 1]
    for i in range(2, int(limit**0.5) + 1):
        if is_p[i]:
            is_p[i * i :: i] = bytes(len(range(i * i, limit + 1, i)))
    return [k for k in range(limit + 1) if is_p[k]]


def prime_counts_at(points):
    """{v: pi(v)} for each v in points, by a sieve of Eratosthenes up to max(points), one segment
    of SEGMENT numbers at a time, counting the primes as it goes."""
    top = max(points)
    base_primes = small_primes(int(top**0.5) + 1)
    wanted = sorted(set(points))
    result, count, lo = {}, 0, 0
    while wanted and lo <= top:
        hi = min(lo + SEGMENT, top + 1)  # this segment is lo .. hi - 1
        seg = bytearray([1]) * (hi - lo)
        for k in range(lo, min(hi, 2)):
            seg[k - lo] = 0
        for p in base_primes:
            if p * p >= hi:
                break
            first = max(p * p, (lo + p - 1) // p * p)
            seg[first - lo :: p] = bytes(len(range(first - lo, hi - lo, p)))
        while wanted and wanted[0] < hi:
            v = wanted.pop(0)
            result[v] = count + seg[: v - lo + 1].count(1)
        count += seg.count(1)
        lo = hi
    return result


def reference(text):
    n = read(Reader(text))
    if n <= DIV_LIMIT:
        return f"{four_prefix()[n]}\n"
    if n > SIEVE_REACH:
        # Minutes of sieving or more: reported as out of reach, which the stress tool treats
        # like an answer that did not come within its time budget.
        raise MemoryError(f"n = {n}: the sieve would run past {SIEVE_REACH // 2}")
    # n = p*q with primes p < q, or n = p^3: for each prime p with p*p < n, the primes q in
    # (p, n/p]; the prime counts at n/p and p come from the segmented sieve.
    ps = [p for p in small_primes(int(n**0.5) + 1) if p * p < n]
    pi = prime_counts_at([n // p for p in ps] + ps)
    total = sum(max(0, pi[n // p] - pi[p]) for p in ps)
    total += sum(1 for p in ps if p**3 <= n)
    return f"{total}\n"


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([LIMIT, LIMIT - 1, rng.randint(LIMIT // 2, LIMIT)])}\n"
    edges = [
        1,
        2,
        5,
        6,
        7,
        8,
        9,
        10,
        26,
        27,
        28,
        124,
        125,
        126,
        342,
        343,
        1331,
        2197,
        961,
        962,
        DIV_LIMIT,
        999999,
        10**6,
        10**6 + 1,
        2 * SIEVE_LIMIT,
    ]
    pick = rng.random()
    if pick < 0.3:
        n = rng.choice(edges)
    elif pick < 0.6:
        n = rng.randint(1, 200)
    elif pick < 0.95:
        n = rng.randint(1, DIV_LIMIT)
    else:
        n = rng.randint(DIV_LIMIT, 2 * SIEVE_LIMIT)
    return f"{n}\n"


def small_space():
    """n from 1 to 2000."""
    return (f"{n}\n" for n in range(1, 2001))
