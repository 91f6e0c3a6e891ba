"""Model of bus_meetings_count: how many buses coming the other way does a traveller meet on the
road from A to B, not counting meetings in the cities? Buses leave B every b minutes from 05:00
up to the last departure before midnight and take tb minutes; the traveller leaves A at hh:mm and
takes ta minutes.

Reference: take the road as the interval from A = 0 to B = 1 and each journey as a straight line
in time; for every bus from B find the moment the two positions are equal (exact fractions) and
count the bus when both are on the road then and the place lies strictly between the cities.
"""
from fractions import Fraction

from suite.model_kit import Reader


def read(r):
    a = r.int("a", 1, 120)
    ta = r.int("ta", 1, 120)
    b = r.int("b", 1, 120)
    tb = r.int("tb", 1, 120)
    hh = r.int("hh", 0, 23)
    r.char("colon", ":", skip=False)
    mm = r.int("mm", 0, 59)
    r.end()
    return ta, b, tb, hh * 60 + mm


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    v = lambda: rng.choice([1, 120, 5, 10, 30, 60, rng.randint(1, 120)])
    hh = rng.choice([0, 4, 5, 23, rng.randint(0, 23)])
    mm = rng.choice([0, 59, rng.randint(0, 59)])
    clock = rng.choice([f"{hh:02d}:{mm:02d}", f"{hh}:{mm}"])
    return f"{v()} {v()}\n{v()} {v()}\n{clock}\n"


def reference(text):
    ta, b, tb, start = read(Reader(text))
    count = 0
    for t in range(300, 1440, b):
        # traveller at (T - start) / ta, bus at 1 - (T - t) / tb
        T = (1 + Fraction(start, ta) + Fraction(t, tb)) / (Fraction(1, ta) + Fraction(1, tb))
        place = (T - start) / ta
        if start <= T <= start + ta and t <= T <= t + tb and 0 < place < 1:
            count += 1
    return f"{count}\n"
