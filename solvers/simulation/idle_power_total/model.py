"""Model of idle_power_total: the energy a laptop uses from the start of its first working period
to the end of its last: P1 a minute while working and for the first T1 idle minutes of a gap,
P2 a minute for the next T2 idle minutes, P3 a minute after that.

Reference: where T1 and T2 are not negative and the gaps are short, charge every minute of every
period and gap one at a time. Otherwise (huge gaps; negative T1 or T2, which the solver takes as
they stand) the gap charge is the closed form: a * P1 for a gap a <= T1; else, with b = a - T1,
T1 * P1 + b * P2 for b <= T2 and T1 * P1 + T2 * P2 + (b - T2) * P3 beyond, in exact integers.
Valid input has a total within 64 bits (exactly, whatever the size of the terms on the way).
The "max" instances hold 2000 periods with values at the 64-bit limits: reading a million periods
here takes close to a minute, so the million-period limit is left to the case table.
"""
from suite.model_kit import Reader

LO, HI = -(2**63), 2**63 - 1


def read(r):
    n = r.int("n", 0, 1000000)
    p1, p2, p3, t1, t2 = (r.int(name, LO, HI) for name in ("P1", "P2", "P3", "T1", "T2"))
    periods = []
    for i in range(n):
        l = r.int("l", LO, HI)
        rr = r.int("r", LO, HI)
        r.require(l <= rr, "a period ends before it starts")
        r.require(
            not periods or periods[-1][1] <= l, "a period starts before the previous one ends"
        )
        periods.append((l, rr))
    r.end()
    total = closed_form(n, p1, p2, p3, t1, t2, periods)
    r.require(LO <= total <= HI, "the total is beyond 64 bits")
    return n, p1, p2, p3, t1, t2, periods


def closed_form(n, p1, p2, p3, t1, t2, periods):
    total = sum((rr - l) * p1 for l, rr in periods)
    for i in range(1, n):
        a = periods[i][0] - periods[i - 1][1]
        if a <= t1:
            total += a * p1
        elif a - t1 <= t2:
            total += t1 * p1 + (a - t1) * p2
        else:
            total += t1 * p1 + t2 * p2 + (a - t1 - t2) * p3
    return total


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        text = attempt(rng, size)
        if validate(text) is None:
            return text


def attempt(rng, size):
    wild = rng.random() < 0.15
    if size == "max":
        n = 2000
    else:
        n = rng.choice([0, 1, 2, 3, 5, rng.randint(1, 12)])

    def val():
        if wild:
            return rng.choice(
                [LO, HI, -rng.randint(0, 10**18), rng.randint(0, 10**18), 0, 1, -1]
            )
        return rng.choice([0, 1, rng.randint(0, 20), rng.randint(-3, 30)])

    p1, p2, p3 = val(), val(), val()
    t1 = val() if wild else rng.choice([0, 1, rng.randint(0, 15)])
    t2 = val() if wild else rng.choice([0, 1, rng.randint(0, 15)])
    if wild and n > 0 and rng.random() < 0.5:
        n = min(n, 3)
        pts = sorted(rng.choice([LO, HI, 0, rng.randint(LO, HI)]) for _ in range(2 * n))
        periods = [(pts[2 * i], pts[2 * i + 1]) for i in range(n)]
        p1, p2, p3 = rng.choice([0, 1, -1]), rng.choice([0, 1, -1]), rng.choice([0, 1, -1])
    else:
        t = rng.randint(-50, 50) if size == "small" else rng.randint(-(10**6), 10**6)
        periods = []
        for _ in range(n):
            gap = (
                rng.choice([0, t1, t2, t1 + t2, t1 + t2 + 1, rng.randint(0, 40)])
                if size == "small"
                else rng.randint(0, 100)
            )
            t += max(0, gap) if periods else 0
            length = rng.choice([0, 1, rng.randint(0, 10)])
            periods.append((t, t + length))
            t += length
    return f"{n} {p1} {p2} {p3} {t1} {t2}\n" + "".join(f"{l} {rr}\n" for l, rr in periods)


def reference(text):
    n, p1, p2, p3, t1, t2, periods = read(Reader(text))
    if (
        t1 < 0
        or t2 < 0
        or sum(b[0] - a[1] for a, b in zip(periods, periods[1:])) > 10**4
        or sum(rr - l for l, rr in periods) > 10**4
    ):
        return str(closed_form(n, p1, p2, p3, t1, t2, periods))
    total = 0
    for i, (l, rr) in enumerate(periods):
        if i > 0:
            for minute in range(1, l - periods[i - 1][1] + 1):
                total += p1 if minute <= t1 else p2 if minute <= t1 + t2 else p3
        for _ in range(l, rr):
            total += p1
    return str(total)
