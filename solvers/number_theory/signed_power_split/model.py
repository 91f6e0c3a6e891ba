"""Model of signed_power_split: a positive binary number as a sum of terms +2^k and -2^k with the
fewest terms, largest exponent first.

Several sums can have the fewest terms (11 is +2^2 -2^0 or +2^1 +2^0), and each is a right
answer. The suite prints the one the block rule chooses: each block of ones (runs of ones joined
by single zeros) becomes one plus term just above its top one, one minus term per single zero
inside it and one minus term at its lowest one; a lone one stays a plus term. The reference
applies that rule. check() accepts any sum by the task's meaning: the terms add up to the number,
the exponents strictly fall, and their count is the fewest possible, found by a different method
(a walk from the lowest digit that tracks the least count with and without a carry into the next
digit); all_answers lists every such sum of a small number by a third one.
"""
import re

from suite.model_kit import Reader, Span, tokens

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
    s = r.text[r.pos : end]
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
        if d == n - 1 or s[d + 1] == "0":  # a lone one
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
        terms.append(("-", n - j))  # the block's lowest one is at j - 1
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
    return min(no, carry + 1)  # a carry out of the top digit is one more term


TERM = re.compile(r"([+-])2\^(0|[1-9][0-9]*)")


def check(text, output):
    """Any sum with the fewest terms is right, printed as its count and then its terms with
    strictly falling exponents (a sum with the fewest terms never repeats an exponent)."""
    s = read(Reader(text))
    words = tokens(output)
    if not words or not re.fullmatch(r"0|[1-9][0-9]*", words[0]):
        return "the count is missing or not a number"
    terms = [TERM.fullmatch(w) for w in words[1:]]
    if int(words[0]) != len(terms):
        return f"the count {words[0]} does not match the {len(terms)} terms"
    bad = next((w for w, t in zip(words[1:], terms) if t is None), None)
    if bad is not None:
        return f"{bad!r} is not a term +2^k or -2^k"
    exps = [int(t.group(2)) for t in terms]
    if not exps:
        return "no terms"
    if exps[0] > len(s) + 1:
        return "an exponent far above the number"
    if any(a <= b for a, b in zip(exps, exps[1:])):
        return "the exponents do not strictly fall"
    # the positive and the negative terms as bit strings: a million shifts would take minutes
    plus, minus = bytearray(b"0" * (exps[0] + 1)), bytearray(b"0" * (exps[0] + 1))
    for t, e in zip(terms, exps):
        (plus if t.group(1) == "+" else minus)[exps[0] - e] = ord("1")
    if int(plus, 2) - int(minus, 2) != int(s, 2):
        return "the terms do not add up to the number"
    if len(exps) != fewest_terms(s):
        return f"{len(exps)} terms where {fewest_terms(s)} suffice"
    return None


def all_answers(text):
    """Every sum with the fewest terms, for numbers of up to 14 digits: from the lowest digit, an
    even remainder takes no term there, an odd one takes +2^k or -2^k; a branch ends when it needs
    more terms than the fewest."""
    s = read(Reader(text))
    if len(s) > 14:
        return None
    least = fewest_terms(s)
    found = set()

    def walk(v, k, terms):
        if v == 0:
            if len(terms) == least:
                found.add((str(least),) + tuple(reversed(terms)))
            return
        if len(terms) >= least:
            return
        if v % 2 == 0:
            walk(v // 2, k + 1, terms)
        else:
            walk((v - 1) // 2, k + 1, terms + [f"+2^{k}"])
            walk((v + 1) // 2, k + 1, terms + [f"-2^{k}"])

    walk(int(s, 2), 0, [])
    return found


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


def small_space():
    """Every number of one to eleven binary digits."""
    return (f"{x:b}\n" for x in range(1, 2**11))
