"""Model of divisor_chain_count: how many sequences b_1 <= ... <= b_k <= n, each dividing the next,
modulo 1000000007?

Reference: for n <= 12 and k <= 6, list every chain value by value. Larger instances have too
many chains to list, so there the reference counts them by their distinct values: a chain with
j distinct values is a strict divisor chain x_1 | x_2 | ... | x_j (each a proper divisor of the
next) stretched to length k, which can be done in C(k - 1, j - 1) ways; strict chains ending at
each x are counted by adding up those ending at the proper divisors of x, at most 12 values long
below 2050. Counted exactly, then reduced.
"""
from math import comb

from suite.model_kit import Reader

M = 1000000007


def read(r):
    n = r.int("n", 1, 2049)
    k = r.int("k", 1, 2049)
    r.end()
    return n, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([2049, 2000, 1])} {rng.choice([2049, 2000, 1])}\n"
    if rng.random() < 0.7:
        return f"{rng.randint(1, 12)} {rng.randint(1, 6)}\n"
    return f"{rng.choice([1, 2049, rng.randint(1, 2049)])} {rng.choice([1, 2049, rng.randint(1, 2049)])}\n"


def reference(text):
    n, k = read(Reader(text))
    if n <= 12 and k <= 6:

        def chains(last, length):
            if length == k:
                return 1
            return sum(chains(nxt, length + 1) for nxt in range(last, n + 1, last))

        return str(sum(chains(b, 1) for b in range(1, n + 1)) % M)
    strict = [None, [0] + [1] * n]  # strict[j][x]: strict chains of j values ending at x
    while any(strict[-1]):
        prev, cur = strict[-1], [0] * (n + 1)
        for d in range(1, n + 1):
            if prev[d]:
                for x in range(2 * d, n + 1, d):
                    cur[x] += prev[d]
        strict.append(cur)
    total = sum(comb(k - 1, j - 1) * sum(strict[j]) for j in range(1, len(strict)) if j <= k)
    return str(total % M)


def small_space():
    """n and k 1..40."""
    return [f"{n} {k}\n" for n in range(1, 41) for k in range(1, 41)]
