"""Model of range_max_xor: the largest p XOR q over l <= p <= q <= r.

Reference: for r up to 200, every pair. Beyond, a different exact method than the solver's
highest differing bit: choose the bits of p and q from the top, each pair of bits allowed while
p and q can still lie in [l, r] (tracking whether each is still pinned to l's or r's leading
bits), and keep the largest XOR over all choices (memoised on the bit and the four pins). The
order p <= q does not matter, as p XOR q = q XOR p.
"""
from functools import lru_cache

from suite.model_kit import Reader

TOP = 2**62 - 1


def read(r):
    l = r.int("l", 0, TOP)
    rr = r.int("r", 0, TOP)
    r.require(l <= rr, "l > r")
    r.end()
    return l, rr


def validate(text):
    return Reader.check(text, read)


def by_bits(l, r):
    lb = lambda i: (l >> i) & 1
    rb = lambda i: (r >> i) & 1

    @lru_cache(maxsize=None)
    def best(i, p_low, p_high, q_low, q_high):
        if i < 0:
            return 0
        result = -1
        for bp in (0, 1):
            if (p_low and bp < lb(i)) or (p_high and bp > rb(i)):
                continue
            for bq in (0, 1):
                if (q_low and bq < lb(i)) or (q_high and bq > rb(i)):
                    continue
                rest = best(
                    i - 1,
                    p_low and bp == lb(i),
                    p_high and bp == rb(i),
                    q_low and bq == lb(i),
                    q_high and bq == rb(i),
                )
                if rest >= 0:
                    result = max(result, ((bp ^ bq) << i) + rest)
        return result

    return best(62, True, True, True, True)


def reference(text):
    l, r = read(Reader(text))
    if r <= 200:
        return f"{max(p ^ q for p in range(l, r + 1) for q in range(p, r + 1))}\n"
    return f"{by_bits(l, r)}\n"


def generate(rng, size):
    if size == "max":
        l = rng.choice([0, 1, TOP, 2**61, rng.randint(0, TOP)])
        r = rng.choice([TOP, l, l + 1, rng.randint(l, TOP)])
        return f"{l} {min(r, TOP)}\n"
    if rng.random() < 0.6:
        l = rng.randint(0, 200)
        r = rng.choice([l, l + 1, rng.randint(l, 200), 200])
    else:
        l = rng.randint(0, TOP)
        r = rng.choice([l, l + 1, l ^ 1 if l ^ 1 >= l else l, rng.randint(l, TOP)])
    return f"{l} {r}\n"


def small_space():
    """0 <= l <= r <= 60."""
    return (f"{l} {r}\n" for l in range(61) for r in range(l, 61))
