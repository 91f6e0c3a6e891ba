"""Model of balanced_digit_check: whether m is a sum of distinct powers of w, each taken with sign
+ or - (base-w digits -1, 0 and 1).

Reference: for m <= 100, every choice of sign or absence for each power w^j <= 2m (a larger power
cannot be used: for w >= 3 the smaller powers sum to at most half of it, and for w = 2 the binary
digits already answer). For larger m: peel off the lowest digit, which must be 0, 1 or -1 modulo w,
and go on with (m - digit) / w in unbounded integers.
"""
import itertools

from suite.model_kit import Reader

LL_MAX = 2**63 - 1


def read(r):
    w = r.int("w", 2, LL_MAX)
    m = r.int("m", 1, LL_MAX)
    r.end()
    return w, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        w = rng.choice([2, 3, 4, LL_MAX, 10**9, rng.randint(2, 100), rng.randint(2, LL_MAX)])
        digits = [rng.choice([-1, 0, 1]) for _ in range(70)]
        m = sum(dg * w**j for j, dg in enumerate(digits) if w ** j <= LL_MAX)
        m = rng.choice(
            [LL_MAX, LL_MAX - 1, m if 1 <= m <= LL_MAX else LL_MAX, rng.randint(1, LL_MAX)]
        )
    else:
        w = rng.choice([2, 3, 4, 5, 10, rng.randint(2, 120)])
        m = rng.choice([1, w - 1, w, w + 1, w * w - 1, w * w - w + 1, rng.randint(1, 100)])
        m = min(m, 100)
    return f"{w} {m}\n"


def reference(text):
    w, m = read(Reader(text))
    if m <= 100:
        powers = [w**j for j in range(8) if w ** j <= 2 * m]
        ok = any(
            sum(s * p for s, p in zip(signs, powers)) == m
            for signs in itertools.product((-1, 0, 1), repeat=len(powers))
        )
        return "YES" if ok else "NO"
    while m != 0:
        digit = m % w
        if digit > 1 and digit == w - 1:
            digit = -1
        if digit not in (0, 1, -1):
            return "NO"
        m = (m - digit) // w
    return "YES"


def small_space():
    """Bases 2 to 21 and m from 1 to 60."""
    return (f"{w} {m}\n" for w in range(2, 22) for m in range(1, 61))
