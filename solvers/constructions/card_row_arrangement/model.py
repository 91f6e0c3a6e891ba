"""Model of card_row_arrangement: a row of `zero` 0-cards and `one` 1-cards with no two 0s side by
side and no three 1s in a row, or -1.

Reference: the chosen row alternates 0101... from a 0 when zero >= one; is `zero` pairs 01 and a
final 1 when one = zero + 1; and otherwise t = one - zero - 2 blocks 110, then zero - t blocks 10,
then 11. check() verifies by meaning: the counts, no "00", no "111"; and -1 only where no row
exists: the 0s need a 1 between each two (zero <= one + 1), and the zero + 1 gaps around the 0s
hold at most two 1s each (one <= 2 * zero + 2). The allocation failure (status 1) cannot be
brought about by an input within the limits (two million bytes at most). all_answers lists every
row of small instances.
"""
from itertools import combinations
from math import comb
from suite.model_kit import Reader, tokens

EXIT_STATUSES = {1}


def read(r):
    zero = r.int("zero", 1, 1000000)
    one = r.int("one", 1, 1000000)
    r.end()
    return zero, one


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        zero, one = rng.choice(
            [
                (1000000, 1000000),
                (1000000, 999999),
                (499999, 1000000),
                (333333, 1000000),
                (1000000, 1),
            ]
        )
        return f"{zero} {one}\n"
    zero = rng.choice([1, 2, 3, rng.randint(1, 20)])
    one = rng.choice(
        [
            zero - 1,
            zero,
            zero + 1,
            zero + 2,
            2 * zero + 2,
            2 * zero + 3,
            zero - 2,
            1,
            rng.randint(1, 2 * zero + 4),
        ]
    )
    return f"{zero} {max(1, one)}\n"


def reference(text):
    zero, one = read(Reader(text))
    if one > 2 * zero + 2 or zero > one + 1:
        return "-1\n", 0
    if zero >= one:
        row = ("01" * zero)[: zero + one]
    elif one == zero + 1:
        row = "01" * zero + "1"
    else:
        t = one - zero - 2
        row = "110" * t + "10" * (zero - t) + "11"
    return row + "\n", 0


def check(text, output):
    zero, one = read(Reader(text))
    possible = zero <= one + 1 and one <= 2 * zero + 2
    toks = tokens(output)
    if toks == ["-1"]:
        return "a row exists" if possible else None
    if len(toks) != 1 or set(toks[0]) - {"0", "1"}:
        return "not -1 and not a row of 0s and 1s"
    row = toks[0]
    if row.count("0") != zero or row.count("1") != one:
        return "wrong numbers of cards"
    return "two 0s side by side or three 1s in a row" if "00" in row or "111" in row else None


def all_answers(text, cap=5000):
    """Every row: all placements of the 0s tried where there are at most cap of them."""
    zero, one = read(Reader(text))
    if not (zero <= one + 1 and one <= 2 * zero + 2):
        return {("-1",)}
    if comb(zero + one, zero) > cap:
        return None
    rows = set()
    for zeros in combinations(range(zero + one), zero):
        row = ["1"] * (zero + one)
        for i in zeros:
            row[i] = "0"
        row = "".join(row)
        if "00" not in row and "111" not in row:
            rows.add((row,))
    return rows


def small_space():
    """Every row of up to 40 cards of each kind."""
    return [f"{zero} {one}\n" for zero in range(1, 41) for one in range(1, 41)]
