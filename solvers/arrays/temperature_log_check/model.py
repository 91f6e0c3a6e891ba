"""Model of temperature_log_check: can the n - m missing entries of a log be filled so that the
whole log has exactly the minimum lo and the maximum hi?

Reference: the missing entries are filled in every way from the candidates lo, hi and values
just outside (which can only spoil the log), and each complete log's minimum and maximum are
compared with lo and hi. Beyond two missing entries, the further ones are filled with lo (a copy
of a bound changes neither extreme), so only two are tried.
"""
import itertools
from itertools import product

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 2, INT_MAX)
    m = r.int("m", 1, min(110, n - 1))
    lo = r.int("lo", INT_MIN, INT_MAX)
    hi = r.int("hi", lo, INT_MAX)
    t = [r.int("t[i]", INT_MIN, INT_MAX) for _ in range(m)]
    r.end()
    return n, m, lo, hi, t


def validate(text):
    return Reader.check(text, read)


def one_flaw(rng):
    """A log that can be completed, or the same with exactly one flaw: a known temperature below lo,
    one above hi, or one missing slot too few for the bounds not yet present."""
    lo = rng.choice([rng.randint(-5, 5), INT_MIN, INT_MAX - 6])
    hi = rng.choice([lo, lo + 1, lo + rng.randint(2, 6)])
    m = rng.randint(1, 6)
    flaw = rng.choice(["none", "below", "above", "slots"])
    if flaw == "slots":
        hi = max(hi, lo + 2)  # both bounds missing, one slot for them
        t = [rng.randint(lo + 1, hi - 1) for _ in range(m)]
        return f"{m + 1} {m} {lo} {hi}\n{' '.join(map(str, t))}\n"
    t = [rng.choice([lo, hi, rng.randint(lo, hi)]) for _ in range(m)]
    n = m + 2 - len({lo, hi} & set(t)) + rng.choice([0, 0, 1, 5])  # slots enough for the rest
    n = max(n, m + 1)
    if flaw == "below" and lo > INT_MIN:
        t[rng.randrange(m)] = max(INT_MIN, lo - rng.choice([1, 1, 7]))
    elif flaw == "above" and hi < INT_MAX:
        t[rng.randrange(m)] = min(INT_MAX, hi + rng.choice([1, 1, 7]))
    return f"{n} {m} {lo} {hi}\n{' '.join(map(str, t))}\n"


def generate(rng, size):
    if size == "small" and rng.random() < 0.4:
        return one_flaw(rng)
    if size == "max":
        n = rng.choice([INT_MAX, 111, 112])
        m = 110
        lo = rng.choice([INT_MIN, -5])
        hi = rng.choice([INT_MAX, lo, 5])
    else:
        n = rng.choice([2, 2, 3, 4, rng.randint(2, 8), INT_MAX])
        m = rng.choice([1, n - 1, rng.randint(1, min(n - 1, 110))])
        m = min(m, 110)
        lo = rng.choice([1, 0, -3, INT_MIN, rng.randint(-5, 5)])
        hi = rng.choice([lo, lo + 1, lo + 2, INT_MAX, rng.randint(lo, lo + 6)])
        hi = min(hi, INT_MAX)
    pool = [
        lo,
        hi,
        lo + 1 if lo < hi else lo,
        max(lo - 1, INT_MIN),
        min(hi + 1, INT_MAX),
        rng.randint(lo, hi),
    ]
    weights = [3, 3, 3, 1, 1, 3]
    t = rng.choices(pool, weights=weights, k=m)
    return f"{n} {m} {lo} {hi}\n{' '.join(map(str, t))}\n"


def reference(text):
    n, m, lo, hi, t = read(Reader(text))
    free = min(n - m, 2)
    candidates = [lo, hi, lo - 1, hi + 1]
    for fill in product(candidates, repeat=free):
        log = t + list(fill) + [lo] * (n - m - free > 0)
        if min(log) == lo and max(log) == hi:
            return "Correct"
    return "Incorrect"


def small_space():
    """Every log of 2 to 4 temperatures with bounds lo <= hi in 1..3 and known values in 0..4."""
    for n in range(2, 5):
        for m in range(1, n):
            for lo in range(1, 4):
                for hi in range(lo, 4):
                    for t in itertools.product(range(5), repeat=m):
                        yield f"{n} {m} {lo} {hi}\n{' '.join(map(str, t))}\n"
