"""Model of radix_limit_list: every radix in which a <= 23 and b <= 59, for a token a:b of two
numbers written with digits 0-9 and A-Z in a radix not given.

Reference: when both numbers are single digits (after leading zeros), they mean the same in every
radix above the largest digit: "-1" and a newline if they are within the limits. Otherwise test
every radix from the largest digit + 1 (at least 2) to 60 (a number of two or more digits is at
least the radix) by its value, printing each that works with "%d "; "0" when none does.
"""
from itertools import chain

from suite.model_kit import Reader

DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def read(r):
    token = r.word("token", DIGITS + ":", 3, 11)
    r.require(token.count(":") == 1, "not exactly one colon")
    a, b = token.split(":")
    r.require(1 <= len(a) <= 5 and 1 <= len(b) <= 5, "a part is not 1 to 5 characters")
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def value(s, radix):
    v = 0
    for ch in s:
        v = v * radix + DIGITS.index(ch)
    return v


def reference(text):
    a, b = read(Reader(text))
    sa, sb = a.lstrip("0"), b.lstrip("0")
    if len(sa) <= 1 and len(sb) <= 1:
        if value(sa, 36) <= 23 and value(sb, 36) <= 59:
            return "-1\n"
        return "0"
    low = max(2, max(DIGITS.index(ch) for ch in a + b) + 1)
    good = [r for r in range(low, 61) if value(a, r) <= 23 and value(b, r) <= 59]
    return "".join(f"{r} " for r in good) if good else "0"


def generate(rng, size):
    def part(n):
        pool = rng.choice(["01", "0123", "0123456789", DIGITS, "0" * 5 + "1", "0" * 3 + DIGITS])
        return "".join(rng.choice(pool) for _ in range(n))

    if size == "max":
        return f"{part(5)}:{part(5)}\n"
    if rng.random() < 0.2:
        return (
            rng.choice(
                [
                    "11:20",
                    "2A:13",
                    "000B:00001",
                    "00:00",
                    "Z:1",
                    "1:0010",
                    "N:Y",
                    "O:X",
                    "N:X",
                    "0:0",
                    "17:59",
                    "ZZZZZ:ZZZZZ",
                ]
            )
            + "\n"
        )
    return f"{part(rng.randint(1, 5))}:{part(rng.randint(1, 5))}\n"


def small_space():
    """Parts of one character each, and of one or two characters over 0, 1 and 9."""
    one = (f"{a}:{b}\n" for a in DIGITS for b in DIGITS)
    parts = [a + b for a in "019" for b in ("",) + tuple("019")]
    return chain(one, (f"{a}:{b}\n" for a in parts for b in parts if len(a) + len(b) > 2))
