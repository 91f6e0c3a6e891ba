"""Model of sum_xor_pair: the non-negative X <= Y with X + Y = A and X xor Y = B and the smallest
X, or -1.

Reference: for A up to 3000, try every X from 0 to A/2 in turn (Y = A - X). For larger A, a
different exact method than the solver's: Y = X xor B, and X is built bit by bit from the top,
taking each bit 0 when the lower bits can still complete X + (X xor B) = A (which carries into
each bit the lower bits can produce is worked out from the lowest bit first); X <= Y holds
exactly when X has a 0 at the top bit of B.
"""
from suite.model_kit import Reader

LL_MAX = 2**63 - 1
BITS = 64
SMALL = 3000


def read(r):
    a = r.int("A", 0, LL_MAX)
    b = r.int("B", 0, LL_MAX)
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def by_bits(a, b):
    bit = lambda v, i: (v >> i) & 1
    # carries[i] = the carries into bit i that bits 0 .. i-1 can produce while matching A there
    carries = [{0}]
    for i in range(BITS):
        nxt = set()
        for c in carries[i]:
            for x in (0, 1):
                s = x + (x ^ bit(b, i)) + c
                if s % 2 == bit(a, i):
                    nxt.add(s // 2)
        carries.append(nxt)
    if 0 not in carries[BITS]:
        return None
    top_b = b.bit_length() - 1
    x, need = 0, 0  # need: the carry that must leave the bit being chosen
    for i in range(BITS - 1, -1, -1):
        for xi in (0,) if i == top_b else (0, 1):
            c = next(
                (c for c in carries[i] if xi + (xi ^ bit(b, i)) + c == bit(a, i) + 2 * need), None
            )
            if c is not None:
                x |= xi << i
                need = c
                break
        else:
            return None
    return x


def reference(text):
    a, b = read(Reader(text))
    if a <= SMALL:
        x = next((x for x in range(a // 2 + 1) if x ^ (a - x) == b), None)
    else:
        x = by_bits(a, b)
    return "-1\n" if x is None else f"{x} {a - x}\n"


def generate(rng, size):
    if size == "max":
        c = rng.randint(0, LL_MAX >> 1)
        b = rng.randint(0, LL_MAX) & ~c
        a = c * 2 + b
        if a > LL_MAX or rng.random() < 0.3:
            a, b = rng.choice(
                [
                    (LL_MAX, LL_MAX),
                    (LL_MAX, 1),
                    (LL_MAX - 1, 0),
                    (LL_MAX, 0),
                    (rng.randint(0, LL_MAX), rng.randint(0, LL_MAX)),
                ]
            )
        return f"{a} {b}\n"
    if rng.random() < 0.5:
        big = rng.random() < 0.3
        hi = (1 << 40) if big else 60
        c, b = rng.randint(0, hi), rng.randint(0, hi)
        if rng.random() < 0.7:
            b &= ~c
        a = 2 * c + b + rng.choice([0, 0, 0, 1, -1])
        a = max(a, 0)
    else:
        a = rng.randint(0, 200)
        b = rng.choice([a, 0, a + 1, a - 1, rng.randint(0, 200)])
        b = max(b, 0)
    return f"{a} {b}\n"


def small_space():
    """A and B from 0 to 44."""
    return (f"{a} {b}\n" for a in range(45) for b in range(45))
