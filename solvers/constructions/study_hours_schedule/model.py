"""Model of study_hours_schedule: hours for d days, day i within min_i..max_i, adding up to
sumTime, or "NO".

Reference: the chosen plan: every day starts at its minimum, and the missing hours are given one
at a time to the days in turn (1, 2, ..., d, 1, 2, ...), passing over days already at their
maximum. check() verifies by meaning: d hours, each within its day's bounds, adding up to
sumTime; and "NO" only where sumTime lies outside the sum of the minima..the sum of the maxima.
all_answers lists every such plan of a small instance, day by day.
"""
import re
from suite.model_kit import Reader, tokens


def read(r):
    d = r.int("d", 1, 30)
    total = r.int("sumTime", 0, 240)
    days = []
    for _ in range(d):
        lo = r.int("min_i", 0, 8)
        hi = r.int("max_i", 0, 8)
        r.require(lo <= hi, "a maximum below its minimum")
        days.append((lo, hi))
    r.end()
    return d, total, days


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "small" and rng.random() < 0.4:  # a few short days: many plans to choose from
        lows = [rng.randint(0, 5) for _ in range(rng.randint(1, 4))]
        days = [(a, a + rng.randint(0, 3)) for a in lows]
        lo, hi = sum(a for a, _ in days), sum(b for _, b in days)
        return f"{len(days)} {rng.randint(lo, hi)}\n" + "".join(f"{a} {b}\n" for a, b in days)
    d = 30 if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 30)])
    days = []
    for _ in range(d):
        lo = rng.choice([0, 0, 8, rng.randint(0, 8)])
        hi = rng.choice([lo, 8, rng.randint(lo, 8)])
        days.append((lo, hi))
    lo, hi = sum(a for a, _ in days), sum(b for _, b in days)
    total = rng.choice(
        [
            lo,
            hi,
            lo - 1,
            hi + 1,
            rng.randint(lo, hi),
            rng.randint(lo, hi),
            0,
            240,
            rng.randint(0, 240),
        ]
    )
    total = min(240, max(0, total))
    return f"{d} {total}\n" + "".join(f"{a} {b}\n" for a, b in days)


def reference(text):
    d, total, days = read(Reader(text))
    if not sum(a for a, _ in days) <= total <= sum(b for _, b in days):
        return "NO\n"
    hours = [a for a, _ in days]
    i = 0
    while sum(hours) < total:
        if hours[i] < days[i][1]:
            hours[i] += 1
        i = (i + 1) % d
    return "YES\n" + "".join(f"{h} " for h in hours)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def check(text, output):
    d, total, days = read(Reader(text))
    possible = sum(a for a, _ in days) <= total <= sum(b for _, b in days)
    toks = tokens(output)
    if toks == ["NO"]:
        return "a plan exists" if possible else None
    hours = plain_ints(toks[1:])
    if toks[:1] != ["YES"] or hours is None or len(hours) != d:
        return f"not NO, and not YES with {d} hours"
    if any(not a <= h <= b for h, (a, b) in zip(hours, days)):
        return "a day outside its bounds"
    return None if sum(hours) == total else f"hours add up to {sum(hours)}"


def all_answers(text, cap=5000):
    """Every plan (hours within each day's bounds adding up to sumTime), day by day; None when
    there are more than cap."""
    d, total, days = read(Reader(text))
    if not sum(a for a, _ in days) <= total <= sum(b for _, b in days):
        return {("NO",)}
    plans = [((), 0)]
    for i, (lo, hi) in enumerate(days):
        rest_lo, rest_hi = sum(a for a, _ in days[i + 1 :]), sum(b for _, b in days[i + 1 :])
        plans = [
            (p + (h,), s + h)
            for p, s in plans
            for h in range(lo, hi + 1)
            if rest_lo <= total - s - h <= rest_hi
        ]
        if len(plans) > cap:
            return None
    return {("YES",) + tuple(map(str, p)) for p, _ in plans}


def small_space():
    """Every single day with sumTime up to 10, and every two days of at most 2 hours each with
    sumTime up to 5."""
    pairs = [(lo, hi) for lo in range(9) for hi in range(lo, 9)]
    out = [f"1 {t}\n{lo} {hi}\n" for lo, hi in pairs for t in range(11)]
    small = [(lo, hi) for lo, hi in pairs if hi <= 2]
    out += [f"2 {t}\n{a} {b}\n{c} {d}\n" for a, b in small for c, d in small for t in range(6)]
    return out
