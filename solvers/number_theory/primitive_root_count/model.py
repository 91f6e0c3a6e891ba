"""Model of primitive_root_count: how many x in 1..p-1 are primitive roots modulo the prime p
(none of x^1 .. x^(p-2) is 1 modulo p, and x^(p-1) is).

Reference: for p up to 400, the definition itself: the powers of each x in turn. Beyond, each x
is tested on its own, by a different route than the solver's phi(p - 1): x has order p - 1
exactly when x^((p-1)/q) is not 1 for every prime q dividing p - 1.
MAX_REFERENCE = False: at p near 2 * 10^6 that is millions of modular powers; small instances
reach p = 20000.
The input is read as "%lli" reads it: decimal, hexadecimal after "0x" or "0X", octal after a
leading 0; the whole run of characters that can continue such a number must be that number.
"""
import re

from suite.model_kit import Reader, Span

P_MAX = 2000000
MAX_REFERENCE = False
UNREACHED = {"p max": "2000000 is not a prime; the largest prime below it, 1999993, has a case"}
TOKEN = re.compile(r"[+-]?[0-9a-fA-FxX]*")
NUMBER = re.compile(r"[+-]?(?:0[xX][0-9a-fA-F]+|0[0-7]*|[1-9][0-9]*)")


def is_prime(v):
    return v >= 2 and all(v % d for d in range(2, int(v**0.5) + 1))


def read(r):
    r.skip_white()
    if r.pos >= len(r.text):
        r.fail("p: missing")
    m = TOKEN.match(r.text, r.pos)
    token = m.group()
    r.spans.append(Span("p", m.start(), m.end(), "int", 2, P_MAX))
    r.pos = m.end()
    r.require(NUMBER.fullmatch(token) is not None, "p: not an integer")
    sign = -1 if token.startswith("-") else 1
    digits = token.lstrip("+-")
    if digits[:2] in ("0x", "0X"):
        p = sign * int(digits[2:], 16)
    elif digits.startswith("0"):
        p = sign * int(digits, 8)
    else:
        p = sign * int(digits)
    r.require(-(1 << 63) <= p < (1 << 63), "p is beyond 64 bits")
    r.require(2 <= p <= P_MAX, f"p = {p} is outside 2..{P_MAX}")
    r._record("p", p, 2, P_MAX)
    r.require(is_prime(p), "p is not a prime")
    r.end()
    return p


def validate(text):
    return Reader.check(text, read)


def reference(text):
    p = read(Reader(text))
    count = 0
    if p <= 400:
        for x in range(1, p):
            powers = [pow(x, i, p) for i in range(1, p)]
            count += 1 not in powers[:-1] and powers[-1] == 1
        return f"{count}\n"
    qs = [q for q in range(2, p) if (p - 1) % q == 0 and is_prime(q)]
    for x in range(1, p):
        count += all(pow(x, (p - 1) // q, p) != 1 for q in qs)
    return f"{count}\n"


def generate(rng, size):
    if size == "max":
        p = rng.choice([1999993, 1999957, 1000003])
    else:
        p = rng.choice([2, 3, 5, 7, 11, 13, 1999, 397, 401, 19997, 17, 257])
        if rng.random() < 0.5:
            p = rng.randint(2, rng.choice([100, 2000, 20000]))
            while not is_prime(p):
                p += 1
    form = rng.random()
    if form < 0.15:
        return f"{p:#x}\n"
    if form < 0.25:
        return f"0{p:o}\n"
    if form < 0.3:
        return f"+{p}\n"
    return f"{p}\n"


def small_space():
    """Every prime p below 1000."""
    return (f"{p}\n" for p in range(2, 1000) if is_prime(p))
