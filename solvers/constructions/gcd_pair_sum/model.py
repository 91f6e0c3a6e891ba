"""Model of gcd_pair_sum: n distinct positive integers whose pairs (a1, a2), (a3, a4), ... have
gcds adding up to k, or -1.

Reference: the chosen answer opens with the pair (x, 2x), x = k - (n // 2 - 1), and continues
with 2x + 1, 2x + 2, ... so that every later pair is two consecutive integers (gcd 1). check()
verifies by meaning: n distinct positive integers whose pair gcds add up to k; and -1 only where
none exist: each of the n // 2 pairs adds at least 1, and any larger total is open to a first
pair (x, 2x), so a set exists exactly when k >= n // 2, except that a lone number adds nothing.
"""
from math import gcd
from model_kit import Reader


def read(r):
    n = r.int("n", 1, 100000)
    k = r.int("k", 0, 100000000)
    r.end()
    return n, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = rng.choice([100000, 99999]) if size == "max" else rng.choice([1, 2, 3, 4, 5, rng.randint(1, 30)])
    k = rng.choice([0, 1, n // 2, n // 2 - 1, n // 2 + 1, 100000000, rng.randint(0, 3 * n)])
    return f"{n} {max(0, k)}\n"


def reference(text):
    n, k = read(Reader(text))
    if k < n // 2 or (n == 1 and k != 0):
        return "-1"
    x = k - (n // 2 - 1)
    return "".join(f"{v} " for v in [x] + [2 * x + i for i in range(n - 1)])


def check(text, output):
    n, k = read(Reader(text))
    possible = (k >= n // 2) if n > 1 else k == 0
    if output == "-1":
        return "a sequence exists" if possible else None
    if not output.endswith(" "):
        return "values are not each followed by a blank"
    a = [int(v) for v in output[:-1].split(" ")]
    if len(a) != n or len(set(a)) != n or min(a) < 1:
        return "not n distinct positive integers"
    got = sum(gcd(a[i], a[i + 1]) for i in range(0, n - 1, 2))
    return None if got == k else f"pair gcds add up to {got}"
