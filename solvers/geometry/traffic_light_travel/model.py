"""Model of traffic_light_travel: the travel time of a car driving l at speed v past a light at d
that is green for g, then red for r, cycling from green at time 0 (a phase is closed at its start:
arriving as it turns red waits, arriving as it turns green passes).

Reference: exact fractions of the decimal input: the arrival d / v falls in cycle k = floor(t / C),
C = g + r; if t - kC < g the car passes, else it leaves at (k + 1)C; then (l - d) / v more.
Generated instances either use binary fractions (exact in binary64, so arrivals exactly at a
phase change test the rule) or keep the arrival well away from a phase change: there the
binary64 walk, which adds the phases one by one, can land on the other side of the change than
the exact time does (0.1 + 1 + 0.1 is not 1.2 in binary64), which no model of the decimal input
can foresee.
Right answers: the rule at a phase change is the implementer's choice, and the other rule (a
phase open at its start: the walk goes on while the arrival is past the phase's end) lets a car
that arrives exactly as the light turns red pass at once; at the moment it turns green both rules
pass. So an arrival exactly at a change to red has two right answers, and check (with
all_answers) accepts either.
Tolerance: one unit of the eighth decimal (an exact answer may end in a 5 just past the printed
decimals, where binary64 rounds either way), or 2^-48 of the answer where eight decimals are
past binary64's precision.
The walk's refusal of an arrival it could never reach (one phase no longer moves a sum of about
2^53 phases) is read as t / max(g, r) >= 2^52, a reading that is exact up to the last few
binary64 places of that sum.
"""
import math
import re
from fractions import Fraction
from types import SimpleNamespace
from itertools import product

from suite.model_kit import Reader, compare, token_difference, tokens


def read(r):
    vals = []
    for name in ("l", "d", "v", "g", "r"):
        x = r.real(name, exact=True)
        r.require(
            isinstance(x, Fraction) and x > 0 and math.isfinite(float(x)) and float(x) > 0,
            f"{name} is not a finite positive number",
        )
        vals.append(x)
    l, d, v, g, red = vals
    r.require(float(d) < float(l), "d is not below l")
    t = float(d) / float(v)
    r.require(math.isfinite(t), "d / v is not finite")
    r.require(t / max(float(g), float(red)) < 2.0**52, "the arrival is beyond the phases")
    r.end()
    return vals


def validate(text):
    return Reader.check(text, read)


def dec(x):
    return format(float(x), ".17g") if not isinstance(x, str) else x


def generate(rng, size):
    if size == "max":
        big = rng.choice([1e9, 1e12, 1e15])
        g, r = rng.uniform(0.5, 1) * big, rng.uniform(0.5, 1) * big
        v = rng.choice([1.0, 0.25, 3.0])
        d = rng.uniform(0, 50) * big * v
        return f"{d * 2:.17g} {d:.17g} {v:.17g} {g:.17g} {r:.17g}\n"
    while True:
        if rng.random() < 0.5:  # binary fractions: exact phase changes
            q = lambda: Fraction(rng.randint(1, 40), rng.choice([1, 2, 4, 8]))
            l, d, v, g, r = q(), q(), q(), q(), q()
            if rng.random() < 0.4:  # arrive exactly at a phase change
                k = rng.randint(0, 5)
                d = v * (k * (g + r) + rng.choice([0, g]))
                if d == 0:
                    continue
            texts = [str(float(x)) for x in (l, d, v, g, r)]
        else:
            texts = [f"{rng.randint(1, 100000) / 1000:g}" for _ in range(5)]
        vals = [Fraction(t) for t in texts]
        l, d, v, g, r = vals
        if not d < l:
            l, d = d + l, d
        t = d / v
        C = g + r
        if t / C > 10000:
            continue
        pos = t - (t // C) * C
        exact_binary = all(x.denominator <= 8 for x in (l, d, v, g, r))
        if not exact_binary and min(abs(pos), abs(pos - g), abs(C - pos)) < Fraction(1, 10**6):
            continue
        texts = [
            str(float(l)) if exact_binary else f"{float(l):g}",
            texts[1],
            texts[2],
            texts[3],
            texts[4],
        ]
        if Fraction(texts[0]) != l:
            texts[0] = format(float(l), ".17g")
        return " ".join(texts) + "\n"


def printed(value):
    n = math.floor(value * 10**8 + Fraction(1, 2))
    return f"{n // 10 ** 8}.{n % 10 ** 8:08d}"


def times(text):
    """The travel time with a phase closed at its start, and with one open at its start."""
    l, d, v, g, r = read(Reader(text))
    t = d / v
    C = g + r
    k = t // C
    closed = (k + 1) * C if t - k * C >= g else t
    opened = (k + 1) * C if t - k * C > g else t
    return [printed(x + (l - d) / v) for x in (closed, opened)]


def reference(text):
    return times(text)[0] + "\n"


def all_answers(text):
    return {(answer,) for answer in times(text)}


def check(text, output):
    got = tokens(output)
    if len(got) != 1:
        return f"{len(got)} tokens, not one time"
    if any(token_difference(want, got[0], tolerance(text, want)) is None for want in times(text)):
        return None
    return "not the travel time"


def tolerance(text, token):
    return abs(Fraction(token)) / 2**48


def same(expected, actual, text):
    """The suite's own solver: the reference's layout, the time within tolerance."""
    shape = lambda s: re.sub(r"-?\d+", "0", s)
    return (
        shape(expected) == shape(actual)
        and compare(expected, actual, SimpleNamespace(tolerance=tolerance), text) is None
    )


def small_space():
    """Whole values 1..4, d below l: arrivals inside a phase and exactly at its changes."""
    for l, d, v, g, r in product(*[range(1, 5)] * 5):
        if d < l:
            yield f"{l} {d} {v} {g} {r}\n"
