"""Model of capped_success_expectation: the expected number of successes in t steps of success
probability p when no more than n successes can happen: the expectation of min(n, X), X the
successes in t independent trials.

Reference: exact fractions over every count x of successes: sum of min(n, x) C(t, x) p^x
(1 - p)^(t - x), with p the exact decimal value written in the input. The solver works in
binary64, so its last printed (sixth) decimal may legitimately differ by one unit from the
exact value rounded (same = within_last_digit).
"""
from fractions import Fraction
from math import comb

from suite.model_kit import Reader, fmt_fixed, within_last_digit

same = within_last_digit


def read(r):
    n = r.int("n", 1, 2000)
    p = r.real("p", 0, 1, exact=True)
    t = r.int("t", 1, 2000)
    r.end()
    return n, Fraction(p), t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n, t = rng.choice([2000, 1999, 1000]), 2000
    else:
        n = rng.choice([1, 2, 3, rng.randint(1, 30)])
        t = rng.choice([1, 2, n, n + 1, rng.randint(1, 30)])
    p = rng.choice(
        [
            "0",
            "1",
            "0.5",
            "1.00",
            "0.00",
            f"{rng.random():.2f}",
            f"{rng.random():.6f}",
            ".25",
            "1e-1",
        ]
    )
    return f"{n} {p} {t}\n"


def reference(text):
    n, p, t = read(Reader(text))
    a, d = p.numerator, p.denominator  # p = a / d, 1 - p = (d - a) / d
    up = [1]
    down = [1]
    for _ in range(t):
        up.append(up[-1] * a)
        down.append(down[-1] * (d - a))
    total = sum(min(n, x) * comb(t, x) * up[x] * down[t - x] for x in range(t + 1))
    return fmt_fixed(Fraction(total, d**t), 6)


def small_space():
    """Caps and steps 1..5, p in quarters."""
    return [
        f"{n} {p} {t}\n"
        for n in range(1, 6)
        for p in ("0", "0.25", "0.5", "0.75", "1")
        for t in range(1, 6)
    ]
