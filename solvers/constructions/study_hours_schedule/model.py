"""Model of study_hours_schedule: hours for d days, day i within min_i..max_i, adding up to
sumTime, or "NO".

Reference: the chosen plan: every day starts at its minimum, and the missing hours are given one
at a time to the days in turn (1, 2, ..., d, 1, 2, ...), passing over days already at their
maximum. check() verifies by meaning: d hours, each within its day's bounds, adding up to
sumTime; and "NO" only where sumTime lies outside the sum of the minima..the sum of the maxima.
"""
from model_kit import Reader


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
    d = 30 if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 30)])
    days = []
    for _ in range(d):
        lo = rng.choice([0, 0, 8, rng.randint(0, 8)])
        hi = rng.choice([lo, 8, rng.randint(lo, 8)])
        days.append((lo, hi))
    lo, hi = sum(a for a, _ in days), sum(b for _, b in days)
    total = rng.choice([lo, hi, lo - 1, hi + 1, rng.randint(lo, hi), rng.randint(lo, hi),
                        0, 240, rng.randint(0, 240)])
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


def check(text, output):
    d, total, days = read(Reader(text))
    possible = sum(a for a, _ in days) <= total <= sum(b for _, b in days)
    if output == "NO\n":
        return "a plan exists" if possible else None
    if not output.startswith("YES\n") or not output.endswith(" "):
        return "not YES and a list of hours each followed by a blank"
    hours = [int(v) for v in output[4:-1].split(" ")]
    if len(hours) != d:
        return f"{len(hours)} days planned, not {d}"
    if any(not a <= h <= b for h, (a, b) in zip(hours, days)):
        return "a day outside its bounds"
    return None if sum(hours) == total else f"hours add up to {sum(hours)}"
