"""Model of score_split_groups: the first cut of a row of m groups into a lower part (groups
1..j) and an upper part (groups j+1..m), both non-empty, each holding between x and y people;
printed as the number j + 1 of the first group of the upper part, or 0 when no cut works.

Which number names a cut is the implementer's choice: the last group of the lower part (j) or,
as the suite's solver prints, the first group of the upper part (j + 1). check() accepts either
for the first cut that works, and "0" only when none works.

Reference: every cut j = 1..m-1 is tried in order, both parts summed directly.
(A cut after the last group would leave the upper part without groups; with sizes of zero or
more, the cut before the last group works whenever that one would, so it never decides.)
"""
import itertools
import re

from suite.model_kit import Reader, tokens

INT_MIN, INT_MAX = -(2**31), 2**31 - 1

UNREACHED = {"m max": "2^31-1 group sizes in the input (gigabytes)"}


def read(r):
    m = r.int("m", 2, INT_MAX)
    c = [r.int("c[i]", 0, INT_MAX) for _ in range(m)]
    x = r.int("x", INT_MIN, INT_MAX)
    y = r.int("y", x, INT_MAX)
    r.end()
    return m, c, x, y


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        m = 20000
        c = [rng.choice([0, INT_MAX, rng.randint(0, 100)]) for _ in range(m)]
        tot = sum(c)
        x = rng.choice([INT_MIN, tot // 2 - 50, rng.randint(INT_MIN, INT_MAX)])
        x = max(min(x, INT_MAX), INT_MIN)
        y = rng.choice([INT_MAX, max(x, min(INT_MAX, tot // 2 + 50))])
        return f"{m}\n{' '.join(map(str, c))}\n{x} {y}\n"
    m = rng.choice([2, 2, 3, 4, rng.randint(2, 8), rng.randint(2, 20)])
    c = [
        rng.choice([0, 0, 1, 2, 3, 5, rng.randint(0, 10), INT_MAX if rng.random() < 0.1 else 4])
        for _ in range(m)
    ]
    tot = sum(c)
    x = rng.choice([0, 1, INT_MIN, tot // 2, tot // 3, tot, rng.randint(-2, tot + 2)])
    x = max(min(x, INT_MAX), INT_MIN)
    y = rng.choice([x, x + 1, INT_MAX, tot, tot // 2 + 1, rng.randint(x, x + 10)])
    y = max(min(y, INT_MAX), x)
    return f"{m}\n{' '.join(map(str, c))}\n{x} {y}\n"


def reference(text):
    m, c, x, y = read(Reader(text))
    if m <= 300:
        for j in range(1, m):
            if x <= sum(c[:j]) <= y and x <= sum(c[j:]) <= y:
                return str(j + 1)
        return "0"
    total, lower = sum(c), 0
    for j in range(1, m):
        lower += c[j - 1]
        if x <= lower <= y and x <= total - lower <= y:
            return str(j + 1)
    return "0"


def first_cut(m, c, x, y):
    """The first j (groups 1..j below) whose two parts hold x..y people each, or None."""
    total, lower = sum(c), 0
    for j in range(1, m):
        lower += c[j - 1]
        if x <= lower <= y and x <= total - lower <= y:
            return j
    return None


def all_answers(text):
    j = first_cut(*read(Reader(text)))
    return {("0",)} if j is None else {(str(j),), (str(j + 1),)}


PLAIN = re.compile(r"0|-?[1-9][0-9]*")


def check(text, output):
    words = tokens(output)
    if len(words) != 1 or not PLAIN.fullmatch(words[0]):
        return "not one integer"
    j = first_cut(*read(Reader(text)))
    if j is None:
        return None if words[0] == "0" else "no cut works, and the answer is not 0"
    if words[0] not in (str(j), str(j + 1)):
        return f"the first cut that works puts groups 1..{j} below: {j} or {j + 1}"
    return None


def small_space():
    """Every 2 or 3 groups of 0..2 people with bounds x <= y in 0..4."""
    for m in (2, 3):
        for c in itertools.product(range(3), repeat=m):
            for x in range(5):
                for y in range(x, 5):
                    yield f"{m}\n{' '.join(map(str, c))}\n{x} {y}\n"
