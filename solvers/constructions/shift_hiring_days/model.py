"""Model of shift_hiring_days: for each triple m n k, people (working m days, resting n, from
their hiring day on) and their hiring days so that from day 1 on at least k people work every day
and some person works both day d and day d + 1 for every d.

Reference: the chosen plan: for k > 1, k people on day 1, one more on day m (the hand-over), then
groups of k - 1 on days 1 + m, 1 + 2m, ... each with its hand-over person on its last working
day, for as long as the group's day lies within the first cycle of m + n days (its hand-over
person only while that day does too); for k = 1, every day of the first cycle when m = 2, else
days 1 and m, and day 2m - 1 too when n >= m - 1. check() verifies by meaning: the first hire on
day 1, and both conditions on every day up to two cycles past the last hire (after the last hire
the staff on duty repeat with the cycle).
"""
from model_kit import Invalid, Reader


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


def check_one(m, n, k, count_line, days_line):
    if count_line != str(int(count_line)) or days_line != " ".join(days_line.split()):
        return "not a count and one line of days separated by single blanks"
    days = [int(v) for v in days_line.split()]
    if len(days) != int(count_line) or not days or min(days) < 1 or days[0] != 1:
        return "not the count of days, the first on day 1"
    period, horizon = m + n, max(days) + 2 * (m + n)
    on = [0] * (horizon + 3)      # people at work per day (difference array)
    pass_on = [0] * (horizon + 3)  # people at work on day d and d + 1
    for x in days:
        for start in range(x, horizon + 1, period):
            on[start] += 1
            on[min(start + m, horizon + 2)] -= 1
            pass_on[start] += 1
            pass_on[min(start + m - 1, horizon + 2)] -= 1
    at, hand = 0, 0
    for d in range(1, horizon + 1):
        at += on[d]
        hand += pass_on[d]
        if at < k:
            return f"{at} people at work on day {d}"
        if hand < 1:
            return f"nobody works both day {d} and day {d + 1}"
    return None


def check(text, output):
    triples = read(Reader(text))
    lines = output.split("\n")
    if len(lines) != 2 * len(triples) + 1 or lines[-1] != "":
        return "not two lines per triple"
    for i, t in enumerate(triples):
        why = check_one(*t, lines[2 * i], lines[2 * i + 1])
        if why:
            return f"triple {t}: {why}"
    return None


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
