"""Model of shift_hiring_days: for each triple m n k, people (working m days, resting n, from
their hiring day on) and their hiring days so that from day 1 on at least k people work every day
and some person works both day d and day d + 1 for every d.

Reference: the chosen plan: for k > 1, k people on day 1, one more on day m (the hand-over), then
groups of k - 1 on days 1 + m, 1 + 2m, ... each with its hand-over person on its last working
day, for as long as the group's day lies within the first cycle of m + n days (its hand-over
person only while that day does too); for k = 1, every day of the first cycle when m = 2, else
days 1 and m, and day 2m - 1 too when n >= m - 1. check() verifies by meaning: hiring days from
day 1 on (in any order), the first on day 1, and both conditions on every day (after each hiring
day, one period of m + n days decides until the next). The task asks for no fewest number of
people: any staff meeting both conditions is right, so there are endlessly many answers and no
all_answers; bounded_answers lists the small staffs of a small triple by brute force.
"""
import itertools
import re
from collections import Counter
from suite.model_kit import Invalid, Reader, tokens


def read_one(r):
    m = r.int("m", 2, 1000)
    n = r.int("n", 1, 1000)
    k = r.int("k", 1, 1000)
    r.require(n <= m, "rest longer than work")
    return m, n, k


def read(r):
    triples = [read_one(r)]
    while not r.at_end():
        triples.append(read_one(r))
    r.end()
    return triples


def validate(text):
    return Reader.check(text, read)


def plan(m, n, k):
    if k == 1:
        if m == 2:
            return list(range(1, m + n + 1))
        return [1, m] if n < m - 1 else [1, m, 2 * m - 1]
    days, b, count = [], 1, k
    while b <= m + n:
        days += [b] * count
        if b + m - 1 > m + n:
            break
        days.append(b + m - 1)
        b, count = b + m, k - 1
    return days


def answer(m, n, k):
    days = plan(m, n, k)
    return f"{len(days)}\n{' '.join(map(str, days))}\n"


def reference(text):
    return "".join(answer(*t) for t in read(Reader(text)))


def partial(text):
    r, out = Reader(text), []
    try:
        while not r.at_end():
            out.append(answer(*read_one(r)))
    except Invalid:
        pass
    return "".join(out)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None. The task
    bounds no hiring day, so long ones are read too."""
    if not all(re.fullmatch(r"-?[0-9]{1,100}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def staffing(m, n, k, days):
    """None when from day 1 on at least k people work every day and someone works both day d
    and day d + 1 for every d; else the first day where not. Once the last person before a day
    is hired, who works repeats with the period m + n, so after each hiring day one period (or
    the days up to the next hiring day, if sooner) decides everything up to that next day."""
    period = m + n
    if min(days) != 1:
        return "nobody works on day 1"
    hires = sorted(Counter(days).items())
    work = [0] * (period + 1)  # by day mod period, as a circular difference array
    hand = [0] * (period + 1)  # people working on day d and d + 1

    def add(diff, first, length, count):
        s = first % period
        diff[s] += count
        if s + length <= period:
            diff[s + length] -= count
        else:
            diff[period] -= count
            diff[0] += count
            diff[s + length - period] -= count

    for i, (h, count) in enumerate(hires):
        add(work, h, m, count)
        add(hand, h, m - 1, count)
        last = hires[i + 1][0] - 1 if i + 1 < len(hires) else h + period - 1
        at_work, on_both, a, b = [], [], 0, 0
        for r in range(period):
            a += work[r]
            b += hand[r]
            at_work.append(a)
            on_both.append(b)
        for d in range(h, min(last, h + period - 1) + 1):
            if at_work[d % period] < k:
                return f"{at_work[d % period]} people at work on day {d}"
            if on_both[d % period] < 1:
                return f"nobody works both day {d} and day {d + 1}"
    return None


def check(text, output):
    v = plain_ints(tokens(output))
    if v is None:
        return "not integers"
    at = 0
    for m, n, k in read(Reader(text)):
        if at >= len(v) or v[at] < 1 or at + 1 + v[at] > len(v):
            return f"triple {m} {n} {k}: not a count of people and that many hiring days"
        days, at = v[at + 1 : at + 1 + v[at]], at + 1 + v[at]
        if min(days) < 1:
            return f"triple {m} {n} {k}: a hiring day before day 1"
        why = staffing(m, n, k, days)
        if why:
            return f"triple {m} {n} {k}: {why}"
    return None if at == len(v) else "more output than the triples ask for"


def bounded_answers(text):
    """For one triple with m + n <= 6 and k <= 2: the region is every output of up to four
    people hired on days 1 to m + n + 1 (any order), listed whole; the answers are those whose
    staff, followed day by day up to two periods past the last hiring, meets both conditions."""
    triples = read(Reader(text))
    if len(triples) != 1:
        return None
    m, n, k = triples[0]
    if m + n > 6 or k > 2:
        return None
    period = m + n

    def works(x, d):
        return d >= x and (d - x) % period < m

    def right(days):
        horizon = max(days) + 2 * period
        return all(
            sum(works(x, d) for x in days) >= k
            and any(works(x, d) and works(x, d + 1) for x in days)
            for d in range(1, horizon + 1)
        )

    region, answers = set(), set()
    for count in range(1, 5):
        for days in itertools.product(range(1, period + 2), repeat=count):
            out = (str(count),) + tuple(map(str, days))
            region.add(out)
            if right(days):
                answers.add(out)
    return answers, region


def one(rng, size):
    if size == "max":
        m = rng.choice([1000, rng.randint(2, 1000)])
        return f"{m} {rng.choice([m, 1, m - 1, rng.randint(1, m)])} {rng.choice([1000, 1, 2])}"
    m = rng.choice([2, 3, 4, rng.randint(2, 12), 1000])
    n = rng.choice([1, m, m - 1, max(1, m - 2), rng.randint(1, m)])
    k = rng.choice([1, 1, 2, 3, rng.randint(1, 10), 1000])
    return f"{m} {n} {k}"


def generate(rng, size):
    count = rng.choice([1, 1, 2, 3]) if size == "small" else 3
    return rng.choice(["\n", " "]).join(one(rng, size) for _ in range(count)) + "\n"


def small_space():
    """Every single triple with m up to 12 and k up to 6."""
    return [f"{m} {n} {k}\n" for m in range(2, 13) for n in range(1, m + 1) for k in range(1, 7)]
