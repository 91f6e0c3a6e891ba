"""Model of mask_successor: the smallest c > a whose mask (its digits 4 and 7 in order) is b.

Reference: for a and the answer small, try c = a + 1, a + 2, ... and compare masks. Otherwise
(and to decide whether the answer fits in 32 bits, which valid input needs) a different exact
method than the solver's: for each length L from that of a + 1 upward, the smallest L-digit
c >= a + 1 with mask b, chosen digit by digit from the left, smallest digit first, by a search
that backs up when the remaining places cannot hold the rest of the mask.
"""
from itertools import product

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
UNREACHED = {"a max": "a = 2^31 - 1 is never valid: the answer c > a passes 2^31 - 1"}


def mask(c):
    return "".join(ch for ch in str(c) if ch in "47")


def smallest_with_mask(lo, b):
    """The smallest c >= lo whose mask is the digit string b."""
    for length in range(len(str(lo)), 12):
        bound = str(lo) if length == len(str(lo)) else "1" + "0" * (length - 1)

        def search(i, j, tight):
            if i == length:
                return "" if j == len(b) else None
            first = int(bound[i]) if tight else (1 if i == 0 else 0)
            for d in range(first, 10):
                ch = str(d)
                nj = j
                if ch in "47":
                    if j == len(b) or b[j] != ch:
                        continue
                    nj = j + 1
                if length - i - 1 < len(b) - nj:
                    continue
                rest = search(i + 1, nj, tight and d == first)
                if rest is not None:
                    return ch + rest
            return None

        found = search(0, 0, True)
        if found is not None:
            return int(found)
    return None


def read(r):
    a = r.int("a", 1, INT_MAX)
    b = r.int("b", 4, 777777777)  # the smallest and largest 32-bit numbers of 4s and 7s
    r.require(set(str(b)) <= set("47"), "b has a digit other than 4 and 7")
    c = smallest_with_mask(a + 1, str(b))
    r.require(c is not None and c <= INT_MAX, "the answer passes 2^31 - 1")
    r.end()
    return a, b, c


def validate(text):
    return Reader.check(text, read)


def reference(text):
    a, b, c = read(Reader(text))
    if c - a <= 20000:
        c = a + 1
        while mask(c) != str(b):
            c += 1
    return str(c)


def generate(rng, size):
    while True:
        if size == "max":
            b = rng.choice([777777777, 474747474, 44444444, 7, 4, 2147483647 // 10 * 0 + 77])
            a = rng.choice(
                [
                    2147483646 - rng.randint(0, 10**6),
                    b - 1,
                    b,
                    2047483647,
                    rng.randint(1, INT_MAX),
                ]
            )
        else:
            b = int("".join(rng.choice("47") for _ in range(rng.choice([1, 1, 2, 3, 4]))))
            a = rng.choice(
                [
                    1,
                    b - 1,
                    b,
                    b + 1,
                    10 * b,
                    7,
                    43,
                    44,
                    99,
                    100,
                    99999,
                    rng.randint(1, 1000),
                    rng.randint(1, 10**6),
                    rng.randint(1, INT_MAX),
                ]
            )
        text = f"{max(a, 1)} {b}\n"
        if validate(text) is None:
            return text


def small_space():
    """a from 1 to 60 against every mask of one to three digits."""
    masks = [int("".join(d)) for n in (1, 2, 3) for d in product("47", repeat=n)]
    return (f"{a} {b}\n" for a in range(1, 61) for b in masks)
