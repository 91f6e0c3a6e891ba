"""Model of max_units_with_refund: the most units a budget n buys, plain ones at price a and
refundable ones at price b that give c back (a refundable unit needs b in hand).

Reference: for n up to 300, the best over every order of purchases: best[m] = the most units
money m buys, trying a plain unit (m >= a) and a refundable one (m >= b, leaving m - (b - c)).
For larger n, a different exact method than the solver's: the refundable units are bought first
(the budget is largest then); k of them, k up to K = (n - b) // (b - c) + 1, leave
f(k) = k + (n - (b - c) * k) // a units in all, and each step of k changes f by 0 or +1 throughout
(b - c <= a) or by 0 or -1 throughout (b - c > a), so the best is max(f(0), f(K)).
"""
from suite.model_kit import Reader

LL_MAX = 2**63 - 1
SMALL = 300


def read(r):
    n = r.int("n", 1, LL_MAX)
    a = r.int("a", 1, LL_MAX)
    b = r.int("b", 2, LL_MAX)
    c = r.int("c", 1, b - 1)
    r.end()
    return n, a, b, c


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, a, b, c = read(Reader(text))
    e = b - c
    if n <= SMALL:
        best = [0] * (n + 1)
        for m in range(n + 1):
            if m >= a:
                best[m] = max(best[m], 1 + best[m - a])
            if m >= b:
                best[m] = max(best[m], 1 + best[m - e])
        return f"{best[n]}"
    f = lambda k: k + (n - e * k) // a
    top = (n - b) // e + 1 if n >= b else 0
    return f"{max(f(0), f(top))}"


def generate(rng, size):
    if size == "max":
        n = rng.choice([LL_MAX, LL_MAX - rng.randint(0, 10**6)])
        b = rng.choice([LL_MAX, 2, rng.randint(2, LL_MAX)])
        c = rng.choice([b - 1, 1, rng.randint(1, b - 1)])
        a = rng.choice([1, LL_MAX, rng.randint(1, LL_MAX), max(1, b - c)])
        return f"{n}\n{a}\n{b}\n{c}\n"
    big = rng.random() < 0.3
    hi = rng.choice([10, 40]) if not big else rng.choice([10**6, 10**18])
    n = rng.randint(1, SMALL if not big else hi)
    b = rng.randint(2, hi)
    c = rng.choice([1, b - 1, rng.randint(1, b - 1)])
    e = b - c
    a = rng.choice([e, e + 1, max(1, e - 1), 1, rng.randint(1, hi)])
    if rng.random() < 0.1:
        n = b
    return f"{n}\n{a}\n{b}\n{c}\n"


def small_space():
    """n from 1 to 8, a from 1 to 6, b from 2 to 6 with every refund c below it."""
    return (
        f"{n} {a} {b} {c}\n"
        for n in range(1, 9)
        for a in range(1, 7)
        for b in range(2, 7)
        for c in range(1, b)
    )
