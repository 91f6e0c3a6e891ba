"""Model of five_part_score: part i (worth 500i) completed at time mi after wi failed attempts
scores its worth times (1 - mi/250), less 50 per failed attempt, but never below three tenths of
its worth; each bonus adds 100 and each penalty takes 50.

Reference: each part's score in exact fractions, then the total. Valid input keeps every step of
the score within 32 bits: 2mi, 500 - 2mi, (500 - 2mi)i, 50wi, the difference, each running sum,
100hs, 50hu, and the adjustment 100hs - 50hu before it is added.
"""
from fractions import Fraction

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
# The largest value each count can take on its own: 2mi and (500 - 2mi)i within 32 bits; 50wi and
# 100hs and 50hu within 32 bits.
M_MAX = [min(INT_MAX // 2, (500 + 2**31 // i) // 2) for i in range(1, 6)]
W_MAX = INT_MAX // 50
HS_MAX = INT_MAX // 100


def read(r):
    m = [r.int(f"m{i}", 0, M_MAX[i - 1]) for i in range(1, 6)]
    w = [r.int(f"w{i}", 0, W_MAX) for i in range(1, 6)]
    hs = r.int("hs", 0, HS_MAX)
    hu = r.int("hu", 0, W_MAX)
    steps, total = [], 0
    for i in range(1, 6):
        product = (500 - 2 * m[i - 1]) * i
        score = max(150 * i, product - 50 * w[i - 1])
        total += score
        steps += [
            2 * m[i - 1],
            500 - 2 * m[i - 1],
            product,
            50 * w[i - 1],
            product - 50 * w[i - 1],
            total,
        ]
    steps += [100 * hs, 50 * hu, 100 * hs - 50 * hu, total + (100 * hs - 50 * hu)]
    r.require(all(INT_MIN <= s <= INT_MAX for s in steps), "a step of the score beyond 32 bits")
    r.end()
    return m, w, hs, hu


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            m = [rng.choice([0, 250, M_MAX[i], rng.randint(0, M_MAX[i])]) for i in range(5)]
            w = [rng.choice([0, 1, W_MAX, rng.randint(0, W_MAX)]) for _ in range(5)]
            hs, hu = rng.choice([0, HS_MAX, rng.randint(0, HS_MAX)]), rng.choice(
                [0, W_MAX, rng.randint(0, W_MAX)]
            )
        else:
            m = [rng.choice([0, 119, 120, 250, 251, rng.randint(0, 300)]) for _ in range(5)]
            w = [rng.choice([0, 0, 1, 2, rng.randint(0, 12)]) for _ in range(5)]
            hs, hu = rng.randint(0, 5), rng.randint(0, 5)
        text = " ".join(map(str, m)) + "\n" + " ".join(map(str, w)) + f"\n{hs} {hu}\n"
        if validate(text) is None:
            return text


def reference(text):
    m, w, hs, hu = read(Reader(text))
    total = Fraction(0)
    for i in range(1, 6):
        worth = 500 * i
        total += max(Fraction(3, 10) * worth, worth * (1 - Fraction(m[i - 1], 250)) - 50 * w[i - 1])
    total += 100 * hs - 50 * hu
    assert total.denominator == 1
    return str(total.numerator)
