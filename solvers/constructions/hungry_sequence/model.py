"""Model of hungry_sequence: n strictly increasing positive integers in which no later element is
divisible by an earlier one.

Reference: the chosen sequence starts at n + 1 and takes each time the smallest integer above the
previous one that is not a multiple of it. check() verifies by meaning: n values, strictly
increasing, positive, and no value has a multiple among the values (each value's multiples are
walked up to the largest value).
"""
from model_kit import Reader


def read(r):
    n = r.int("n", 1, 100000)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = rng.choice([100000, 99999]) if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 50)])
    return f"{n}\n"


def reference(text):
    n = read(Reader(text))
    seq = [n + 1]
    while len(seq) < n:
        v = seq[-1] + 1
        while v % seq[-1] == 0:
            v += 1
        seq.append(v)
    return "".join(f"{v} " for v in seq)


def check(text, output):
    n = read(Reader(text))
    if not output.endswith(" "):
        return "values are not each followed by a blank"
    a = [int(v) for v in output[:-1].split(" ")]
    if len(a) != n or a[0] < 1 or any(x >= y for x, y in zip(a, a[1:])):
        return "not n strictly increasing positive integers"
    values, top = set(a), a[-1]
    if top > 10 ** 7:
        return "values too large to verify"
    for v in a:
        for w in range(2 * v, top + 1, v):
            if w in values:
                return f"{w} is divisible by the earlier {v}"
    return None
