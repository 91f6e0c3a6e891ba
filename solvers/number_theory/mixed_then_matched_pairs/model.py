"""Model of mixed_then_matched_pairs: with a red and b blue socks, one pair worn and thrown away a
day, first of different colours while possible, then of one colour; both numbers of days.

Reference: day by day, for small counts: a mixed pair while both colours are left, then a matched
pair while two of one colour are left. For large counts the same days counted by division.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    a = r.int("a", 1, INT_MAX)
    b = r.int("b", 1, INT_MAX)
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        a, b = (rng.choice([INT_MAX, 1, INT_MAX - 1, rng.randint(1, INT_MAX)]) for _ in range(2))
    else:
        a = rng.choice([1, 2, 3, rng.randint(1, 30)])
        b = rng.choice([1, a, a + 1, a + 2, rng.randint(1, 30)])
    return f"{a} {b}\n"


def reference(text):
    a, b = read(Reader(text))
    if a + b > 10**5:
        mixed = min(a, b)
        return f"{mixed} {(a + b - 2 * mixed) // 2}"
    mixed = matched = 0
    while a > 0 and b > 0:
        a, b, mixed = a - 1, b - 1, mixed + 1
    while a >= 2 or b >= 2:
        if a >= 2:
            a -= 2
        else:
            b -= 2
        matched += 1
    return f"{mixed} {matched}"


def small_space():
    """a and b from 1 to 45."""
    return (f"{a} {b}\n" for a in range(1, 46) for b in range(1, 46))
