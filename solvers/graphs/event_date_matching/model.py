"""Model of event_date_matching: a date for each event from its own interval [l, r], no two events
on one date.

Reference: the dates chosen as the task says: events in input order, each searching for an
augmenting path over its dates in increasing order (a date free, or its event moved on to another
date by the same search), no date tried twice in one search. Whether every event can be given a
date at all (the input must allow it) is decided by a different exact method: the events by
increasing r, each taking the smallest free date from its l. Every assignment of distinct dates
within the intervals is a right answer: check() verifies that each date lies in its event's
interval and that no two events share one.
"""
import itertools
import re

from suite.model_kit import Reader, tokens

LOW = -(2**63)


def read(r):
    n = r.int("n", 0, 100)
    events = []
    for _ in range(n):
        lo = r.int("l", LOW, 10**7)
        hi = r.int("r", lo, 10**7)
        events.append((lo, hi))
    taken = set()
    for lo, hi in sorted(events, key=lambda e: e[1]):
        d = lo
        while d in taken:
            d += 1
        r.require(d <= hi, "the events cannot all be given their own dates")
        taken.add(d)
    r.end()
    return events


def validate(text):
    return Reader.check(text, read)


def reference(text):
    events = read(Reader(text))
    owner = {}  # date -> event

    def augment(e, tried):
        lo, hi = events[e]
        d = lo
        while d <= hi:
            if d not in tried:
                tried.add(d)
                if d not in owner or augment(owner[d], tried):
                    owner[d] = e
                    return True
            d += 1
        return False

    for e in range(len(events)):
        augment(e, set())
    dates = {e: d for d, e in owner.items()}
    return "".join(f"{dates[e]}\n" for e in range(len(events)))


def all_answers(text):
    """Every assignment of distinct dates to up to 8 events, by backtracking; None beyond 5000."""
    events = read(Reader(text))
    if len(events) > 8:
        return None
    out, chosen = set(), []

    def extend(e):
        if len(out) > 5000:
            return
        if e == len(events):
            out.add(tuple(map(str, chosen)))
            return
        lo, hi = events[e]
        if hi - lo > 5000:
            out.update(range(5001))  # too many: marks the listing as overflowing
            return
        for d in range(lo, hi + 1):
            if d not in chosen:
                chosen.append(d)
                extend(e + 1)
                chosen.pop()

    extend(0)
    return out if len(out) <= 5000 else None


PLAIN = re.compile(r"0|-?[1-9][0-9]*")


def check(text, output):
    events = read(Reader(text))
    words = tokens(output)
    if not all(PLAIN.fullmatch(w) for w in words):
        return "a date is not an integer"
    dates = [int(w) for w in words]
    if len(dates) != len(events) or len(set(dates)) != len(dates):
        return "not one distinct date per event"
    bad = [i for i, (d, (lo, hi)) in enumerate(zip(dates, events)) if not lo <= d <= hi]
    return f"event {bad[0] + 1} is outside its interval" if bad else None


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([0, 1, 2, 3, 4, rng.randint(1, 8)])
    base = rng.choice([1, 0, -5, 10**7 - 200, LOW + 5])
    span = rng.choice([1, 3, n, 2 * n + 1, 200])
    events = []
    for i in range(n):
        lo = base + rng.randint(0, span)
        hi = min(10**7, lo + rng.choice([0, 0, 1, 2, n, span, rng.randint(0, span)]))
        lo = min(lo, hi)
        events.append((lo, hi))
    if size == "max" and rng.random() < 0.5:
        events = [(10**7 - 99, 10**7)] * 100 if rng.random() < 0.5 else [(LOW, 10**7)] * 100
    # keep the instance solvable: widen intervals until the greedy assignment succeeds
    text = f"{n}\n" + "".join(f"{lo} {hi}\n" for lo, hi in events)
    while validate(text) is not None:
        events = [
            (lo, min(10**7, hi + 1)) if rng.random() < 0.5 else (max(LOW, lo - 1), hi)
            for lo, hi in events
        ]
        text = f"{n}\n" + "".join(f"{lo} {hi}\n" for lo, hi in events)
    return text


def small_space():
    """Every 0 to 3 events with intervals inside 1..3 that can all be given their own dates."""
    spans = [(lo, hi) for lo in range(1, 4) for hi in range(lo, 4)]
    for n in range(4):
        for events in itertools.product(spans, repeat=n):
            text = f"{n}\n" + "".join(f"{lo} {hi}\n" for lo, hi in events)
            if validate(text) is None:
                yield text
