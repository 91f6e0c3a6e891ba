"""Model of dividing_element: an element of the array that divides every element, or -1.

Reference: for up to 300 elements, try each element as the divisor of all (any that works equals
the minimum, since it divides the minimum and is at most it). For longer arrays, a different
route than the solver's test of the minimum: such an element is the gcd of all elements, so
print the gcd when it occurs in the array, else -1.
"""
from functools import reduce
from itertools import product
from math import gcd
import re

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
N_MAX = 100002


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
    n = r.int("n", 1, N_MAX)
    a = many_ints(r, "a[i]", n, 1, INT_MAX)
    r.end()
    return a


def validate(text):
    return Reader.check(text, read)


def reference(text):
    a = read(Reader(text))
    if len(a) <= 300:
        found = next((v for v in a if all(w % v == 0 for w in a)), None)
        return "-1" if found is None else str(found)
    g = reduce(gcd, a)
    return str(g) if g in set(a) else "-1"


def generate(rng, size):
    if size == "max":
        n = N_MAX
        base = rng.choice([1, 2, 7, 46341])
        a = [base * rng.randint(1, INT_MAX // base) for _ in range(n)]
        if rng.random() < 0.6:
            a[rng.randrange(n)] = base
        if rng.random() < 0.3:
            a[-1] = rng.choice([INT_MAX, 1])
        return f"{n}\n{' '.join(map(str, a))}\n"
    n = rng.choice([1, 1, 2, 3, rng.randint(1, 10), rng.randint(1, 400)])
    base = rng.choice([1, 2, 3, 5, rng.randint(1, 50)])
    a = [base * rng.choice([1, 2, 3, rng.randint(1, 20)]) for _ in range(n)]
    if rng.random() < 0.3:
        a[rng.randrange(n)] += rng.choice([1, -1]) if base > 1 else 0
    a = [max(1, v) for v in a]
    if rng.random() < 0.1:
        a[rng.randrange(n)] = INT_MAX
    return f"{n}\n{' '.join(map(str, a))}\n"


def small_space():
    """One to three elements from 1 to 6."""
    return (
        f"{n}\n" + " ".join(map(str, values)) + "\n"
        for n in range(1, 4)
        for values in product(range(1, 7), repeat=n)
    )
