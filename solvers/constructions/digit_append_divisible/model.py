"""Model of digit_append_divisible: a lengthened by n digits so that it is divisible by b after
every appended digit, or -1.

Reference: the chosen answer: the smallest digit that makes 10a + digit divisible by b, then
n - 1 zeros; -1 when no digit does. check() verifies by meaning: the text a followed by n digits,
each prefix from the first appended digit on divisible by b; and -1 only where no first digit
fits. all_answers lists every lengthening of small instances.
"""
import re
from itertools import product
from suite.model_kit import Reader, tokens


def read(r):
    a = r.int("a", 1, 100000)
    b = r.int("b", 1, 100000)
    n = r.int("n", 1, 100000)
    r.end()
    return a, b, n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        a, b = rng.choice([(100000, 100000), (99999, 100000), (100000, rng.randint(1, 11))])
        return f"{a} {b} 100000\n"
    a = rng.choice([1, 5, 12, rng.randint(1, 100), 100000, rng.randint(1, 100000)])
    b = rng.choice([1, 4, 7, 10, 11, 13, 19, rng.randint(1, 30), rng.randint(1, 100000), 100000])
    n = rng.choice([1, 2, 3, rng.randint(1, 20)])
    return f"{a} {b} {n}\n"


def reference(text):
    a, b, n = read(Reader(text))
    for digit in range(10):
        if (10 * a + digit) % b == 0:
            return f"{a}{digit}" + "0" * (n - 1)
    return "-1"


def check(text, output):
    a, b, n = read(Reader(text))
    toks = tokens(output)
    if toks == ["-1"]:
        return "a first digit fits" if any((10 * a + d) % b == 0 for d in range(10)) else None
    head = str(a)
    if (
        len(toks) != 1
        or not re.fullmatch(r"[0-9]+", toks[0])
        or not toks[0].startswith(head)
        or len(toks[0]) != len(head) + n
    ):
        return f"not -1 and not {a} followed by {n} digits"
    value = a
    for i, ch in enumerate(toks[0][len(head) :]):
        value = (value * 10 + int(ch)) % b
        if value:
            return f"not divisible by {b} after digit {i + 1}"
    return None


def all_answers(text, cap=5000):
    """Every lengthening: a first digit d with b | 10a + d, then digits e with b | e (a multiple
    of b times 10 plus e is a multiple of b exactly when e is); None beyond cap answers."""
    a, b, n = read(Reader(text))
    first = [str(d) for d in range(10) if (10 * a + d) % b == 0]
    later = [str(e) for e in range(10) if e % b == 0]
    if not first:
        return {("-1",)}
    if len(first) * len(later) ** (n - 1) > cap:
        return None
    return {(str(a) + "".join(ds),) for ds in product(first, *[later] * (n - 1))}


def small_space():
    """Every instance with a and b up to 12 and n up to 10."""
    return [f"{a} {b} {n}\n" for a in range(1, 13) for b in range(1, 13) for n in range(1, 11)]
