"""Model of circular_pair_expectation: the expected total when a value is drawn uniformly from
each of n ranges around a circle and each neighbouring pair whose product is divisible by the
prime p is worth 2000.

Reference: for each neighbouring pair (the last range and the first are neighbours; with n = 2
the pair counts twice), the chance that p divides the product: every pair of values counted where
both ranges hold at most 40 values, else through the multiples of p in each range (a product is
divisible by a prime exactly when a factor is). Summed as exact fractions for up to 50 ranges,
else in 80-digit decimals.
tolerance: a right program adds n doubles (each term up to 2000, or up to 4000 where the
pairs' chances are summed before the factor 2000) in some order; the rounding of each addition
may move the sum by 2^-53 of it, and a sum formed as 2000n less the misses loses the same amount
of 2000n; so the total may stray from the exact value by about n * 2^-52 * (total + 2000n),
which shows in the sixth decimal once n * total passes ~10^9. `same` holds the suite's own
answer to that allowance too, in its printed form (six decimals, one line).
"""
from decimal import Decimal, getcontext
from fractions import Fraction
from itertools import product
from types import SimpleNamespace

from suite.model_kit import Reader, compare, fmt_fixed

INT_MAX = 2**31 - 1
UNREACHED = {"n max": "2^31 - 1 ranges in the input (tens of gigabytes)"}


def is_prime(p):
    if p < 2:
        return False
    d = 2
    while d * d <= p:
        if p % d == 0:
            return False
        d += 1
    return True


def read(r):
    n = r.int("n", 2, INT_MAX)
    p = r.int("p", 2, INT_MAX)
    r.require(is_prime(p), "p is not a prime")
    ranges = []
    for _ in range(n):
        lo = r.int("l[i]", 1, INT_MAX)
        hi = r.int("r[i]", lo, INT_MAX)
        ranges.append((lo, hi))
    r.end()
    return p, ranges


def validate(text):
    return Reader.check(text, read)


def multiples(p, lo, hi):
    return hi // p - (lo - 1) // p


def pair_chance(p, a, b):
    (la, ra), (lb, rb) = a, b
    size_a, size_b = ra - la + 1, rb - lb + 1
    if size_a <= 40 and size_b <= 40:
        hits = sum(1 for x in range(la, ra + 1) for y in range(lb, rb + 1) if x * y % p == 0)
        return Fraction(hits, size_a * size_b)
    miss_a, miss_b = size_a - multiples(p, la, ra), size_b - multiples(p, lb, rb)
    return 1 - Fraction(miss_a * miss_b, size_a * size_b)


def reference(text):
    p, ranges = read(Reader(text))
    n = len(ranges)
    chances = [pair_chance(p, ranges[i], ranges[(i + 1) % n]) for i in range(n)]
    if n <= 50:
        return fmt_fixed(2000 * sum(chances), 6) + "\n"
    getcontext().prec = 80
    total = sum(Decimal(c.numerator) / Decimal(c.denominator) for c in chances) * 2000
    return f"{total:.6f}\n"


def tolerance(text, token):
    n = int(text.split(None, 1)[0])
    return Fraction(n, 2**52) * (abs(Fraction(token)) + 2000 * n)


def same(expected, actual, text):
    return (
        actual.endswith("\n")
        and len(actual.strip().split(".")[-1]) == 6
        and compare(expected, actual, SimpleNamespace(tolerance=tolerance), text) is None
    )


PRIMES = [2, 3, 5, 7, 11, 13, 46337, 65521, INT_MAX, 2147483629]


def generate(rng, size):
    if size == "max":
        n = 20000
        p = rng.choice([2, 3, INT_MAX, rng.choice(PRIMES)])
        out = [f"{n} {p}"]
        for _ in range(n):
            lo = rng.choice([1, rng.randint(1, INT_MAX)])
            hi = rng.choice([INT_MAX, rng.randint(lo, INT_MAX)])
            out.append(f"{lo} {hi}")
        return "\n".join(out) + "\n"
    n = rng.choice([2, 2, 3, rng.randint(2, 8)])
    p = rng.choice(PRIMES[:6] + [rng.choice(PRIMES)])
    span = rng.choice([3, 20, 1000, INT_MAX])
    out = [f"{n} {p}"]
    for _ in range(n):
        lo = rng.randint(1, span)
        hi = rng.choice([lo, lo + rng.randint(0, 5), rng.randint(lo, span)])
        hi = min(hi, INT_MAX)
        if rng.random() < 0.1:
            lo, hi = rng.choice([(p, p), (1, INT_MAX), (INT_MAX, INT_MAX), (1, 1)])
        out.append(f"{lo} {hi}")
    return "\n".join(out) + "\n"


def small_space():
    """Two or three ranges inside 1 .. 3, p = 2 or 3."""
    spans = [(lo, hi) for lo in range(1, 4) for hi in range(lo, 4)]
    return (
        f"{n} {p}\n" + "".join(f"{lo} {hi}\n" for lo, hi in ranges)
        for n in (2, 3)
        for p in (2, 3)
        for ranges in product(spans, repeat=n)
    )
