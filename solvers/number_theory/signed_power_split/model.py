"""Model of signed_power_split: a positive binary number as a sum of terms +2^k and -2^k with the
fewest terms, largest exponent first.

Several sums can have the fewest terms (11 is +2^2 -2^0 or +2^1 +2^0); the answer is the one the
block rule chooses: each block of ones (runs of ones joined by single zeros) becomes one plus term
just above its top one, one minus term per single zero inside it and one minus term at its
lowest one; a lone one stays a plus term. The reference applies that rule; check() verifies by the
task's meaning that the printed terms add up to the number (positive and negative parts built as
bit strings), that the exponents strictly fall, and that their count is the fewest possible,
found by a different method: a walk from the lowest digit that tracks the least count with and
without a carry into the next digit.
"""
import re

from model_kit import Reader, Span

MAX_LEN = 1099999


TOKEN = re.compile(r"[^ \t\n\v\f\r]*")


def read(r):
    # the kit's r.word walks a million characters one by one; the token's end is found at once
    # here and the kit then records and checks it as usual
    r.skip_white()
    end = TOKEN.match(r.text, r.pos).end()
    if end == r.pos:
        r.fail("digits: missing")
    r.spans.append(Span("digits", r.pos, end, "word", 1, MAX_LEN, "01"))
    s = r.text[r.pos:end]
    r.pos = end
    r._check_string("digits", s, "01", 1, MAX_LEN)
    r.require(s[0] == "1", "the first digit is not 1")
    r.end()
    return s


def validate(text):
    return Reader.check(text, read)


def reference(text):
    s = read(Reader(text))
    n = len(s)
    terms = []
    d = s.find("1")
    while d != -1:
        if d == n - 1 or s[d + 1] == "0":           # a lone one
            terms.append(("+", n - 1 - d))
            d = s.find("1", d + 1)
            continue
        # a block of ones from d: it ends at the first zero that is last or followed by a zero
        # (or at the end of the digits); every zero before that is a single zero inside it
        j = s.find("00", d + 1)
        j = n if j == -1 else j
        if s[-1] == "0":
            j = min(j, n - 1)
        terms.append(("+", n - d))
        z = s.find("0", d + 1, j)
        while z != -1:
            terms.append(("-", n - 1 - z))
            z = s.find("0", z + 1, j)
        terms.append(("-", n - j))                  # the block's lowest one is at j - 1
        d = s.find("1", j + 1)
    return f"{len(terms)}\n" + "".join(f"{sign}2^{e}\n" for sign, e in terms)


def fewest_terms(s):
    """The least number of signed powers of two that sum to the binary number s, digits from the
    lowest, tracking the least count ending without a carry (no) and with a carry (carry) into
    the next digit. Digit 0: without carry it needs nothing; with a carry it is 1, taken as +2^k
    (carry ends) or -2^k (carry goes on). Digit 1: without carry the same choice; with a carry
    it is 2, which needs no term and carries on."""
    no, carry = 0, 1 << 62
    for ch in reversed(s):
        if ch == "0":
            no, carry = min(no, carry + 1), carry + 1
        else:
            no, carry = no + 1, min(no + 1, carry)
    return min(no, carry + 1)     # a carry out of the top digit is one more term


def check(text, output):
    s = read(Reader(text))
    lines = output.split("\n")
    if lines[-1] != "":
        return "the output does not end with a newline"
    lines = lines[:-1]
    if not lines or not lines[0].isdigit() or int(lines[0]) != len(lines) - 1:
        return "the count does not match the terms"
    bad = next((line for line in lines[1:] if len(line) < 4 or line[0] not in "+-"
                or line[1:3] != "2^" or not line[3:].isdigit()), None)
    if bad is not None:
        return f"bad term {bad!r}"
    signs = [line[0] for line in lines[1:]]
    exps = [int(line[3:]) for line in lines[1:]]
    if any(a <= b for a, b in zip(exps, exps[1:])):
        return "the exponents do not strictly fall"
    top = exps[0] + 1 if exps else 1
    plus, minus = ["0"] * top, ["0"] * top
    for sign, e in zip(signs, exps):
        (plus if sign == "+" else minus)[top - 1 - e] = "1"
    if int("".join(plus), 2) - int("".join(minus), 2) != int(s, 2):
        return "the terms do not add up to the number"
    if len(exps) != fewest_terms(s):
        return f"{len(exps)} terms where {fewest_terms(s)} suffice"
    return None


def generate(rng, size):
    if size == "max":
        kind = rng.randrange(4)
        if kind == 0:
            s = "1" * MAX_LEN
        elif kind == 1:
            s = "1" + "".join(rng.choice(["1", "1", "0"]) for _ in range(MAX_LEN - 1))
        elif kind == 2:
            s = ("1101" * MAX_LEN)[:MAX_LEN]
        else:
            s = "1" + "".join(rng.choice("01") for _ in range(MAX_LEN - 1))
        return s + "\n"
    length = rng.choice([1, 2, 3, 4, rng.randint(1, 12), rng.randint(1, 40)])
    weights = rng.choice([(1, 1), (3, 1), (1, 3), (5, 2)])
    body = "".join(rng.choices("10", weights=weights, k=length - 1))
    return "1" + body + rng.choice(["\n", "", "\n\n", " x\n"])
