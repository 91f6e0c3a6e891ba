"""Model of digit_set_count: how many of n positive integers contain every decimal digit 0 .. k
(the solver takes the reading "every digit 0 .. k occurs").

Reference: the set of characters of each number's decimal text against {0 .. k}.
"""
from itertools import chain
import re

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
UNREACHED = {"n max": "an input of 2^31 - 1 numbers, over 20 GB of text"}


WS_INT = re.compile(r"[ \t\n\v\f\r]*([+-]?[0-9]+)")


def many_ints(r, name, count, lo, hi):
    """count integers named name, each in lo..hi. Long runs (tables of 10^5 values and more) are
    matched in bulk and only their smallest and largest values recorded: the kit's value-by-value
    reading would take seconds; at the first fault the kit reads the value and says what is
    wrong."""
    if count <= 2000:
        return [r.int(name, lo, hi) for _ in range(count)]
    values, pos = [], r.pos
    for _ in range(count):
        m = WS_INT.match(r.text, pos)
        if not m or not lo <= int(m.group(1)) <= hi:
            r.pos = pos
            r.int(name, lo, hi)  # raises Invalid with the kit's reason
        values.append(int(m.group(1)))
        pos = m.end()
    r.pos = pos
    r._record(name, min(values), lo, hi)
    r._record(name, max(values), lo, hi)
    return values


def read(r):
    n = r.int("n", 1, INT_MAX)
    k = r.int("k", 0, 9)
    values = many_ints(r, "value", n, 1, INT_MAX)
    r.end()
    return k, values


def validate(text):
    return Reader.check(text, read)


def reference(text):
    k, values = read(Reader(text))
    need = set("0123456789"[: k + 1])
    return f"{sum(1 for v in values if need <= set(str(v)))}\n"


def generate(rng, size):
    if size == "max":
        n = 30000
        k = rng.choice([9, 0, 7])
        values = [
            rng.choice([1234567890, INT_MAX, 1023456789, rng.randint(1, INT_MAX)]) for _ in range(n)
        ]
    else:
        n = rng.choice([1, 2, 3, rng.randint(1, 12)])
        k = rng.randint(0, 9)
        values = []
        for _ in range(n):
            digits = list("0123456789"[: k + 1])
            rng.shuffle(digits)
            if rng.random() < 0.4 and digits:
                digits.pop()
            digits += [rng.choice("0123456789") for _ in range(rng.randint(0, 2))]
            rng.shuffle(digits)
            text = "".join(digits).lstrip("0") or "1"
            v = int(text[:10])
            if v > INT_MAX:
                v = int(text[:9])
            values.append(rng.choice([v, v, rng.randint(1, INT_MAX), 1, 10, 1234560]))
    return f"{n} {k}\n{' '.join(map(str, values))}\n"


def small_space():
    """One number from 1 to 150 with every k, and two numbers from 1 to 12 with k = 0 or 1."""
    one = (f"1 {k}\n{v}\n" for k in range(10) for v in range(1, 151))
    two = (f"2 {k}\n{u} {v}\n" for k in (0, 1) for u in range(1, 13) for v in range(1, 13))
    return chain(one, two)
