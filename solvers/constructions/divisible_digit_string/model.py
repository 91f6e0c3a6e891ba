"""Model of divisible_digit_string: some positive n-digit integer divisible by t, or -1.

Reference: the chosen number is the digit t written n times (t < 10), or 1 and n - 1 zeros
(t = 10). check() verifies by meaning with Python's big integers: exactly n digits, no leading
zero, divisible by t; and -1 only when no n-digit multiple of t exists (the smallest multiple of
t at or above 10^(n-1) is beyond 10^n - 1). all_answers lists every n-digit multiple for n <= 4.
"""
import re
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 1, 100)
    t = r.int("t", 2, 10)
    r.end()
    return n, t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, 4, rng.randint(1, 100)])
    t = rng.choice([2, 10, rng.randint(2, 10)])
    return f"{n} {t}\n"


def reference(text):
    n, t = read(Reader(text))
    if t < 10:
        return str(t) * n
    return "-1" if n == 1 else "1" + "0" * (n - 1)


def check(text, output):
    n, t = read(Reader(text))
    lo, hi = 10 ** (n - 1), 10**n - 1
    exists = (lo + t - 1) // t * t <= hi
    toks = tokens(output)
    if toks == ["-1"]:
        return "an n-digit multiple exists" if exists else None
    if len(toks) != 1 or not re.fullmatch(r"[1-9][0-9]*", toks[0]) or len(toks[0]) != n:
        return "not -1 and not a positive integer of exactly n digits"
    return None if int(toks[0]) % t == 0 else "not divisible by t"


def all_answers(text):
    """Every n-digit multiple of t for n <= 4."""
    n, t = read(Reader(text))
    if n > 4:
        return None
    found = {(str(v),) for v in range(10 ** (n - 1), 10**n) if v % t == 0}
    return found or {("-1",)}
