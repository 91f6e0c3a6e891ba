"""Model of odd_one_out_parity: the 1-based position of the one number whose evenness differs
from all the others.

Reference: each position is tried: the answer is the one whose parity no other number shares.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 3, 104)
    a = [r.int("a[i]", 1, INT_MAX) for _ in range(n)]
    odd = sum(x % 2 for x in a)
    r.require(odd == 1 or odd == n - 1, "not exactly one number differs in evenness")
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 104 if size == "max" else rng.choice([3, 3, 4, 5, rng.randint(3, 12), rng.randint(3, 104)])
    base = rng.randrange(2)  # the parity of the many

    def pick(parity):
        lo, hi = (2, INT_MAX - 1) if parity == 0 else (1, INT_MAX)
        v = rng.choice([lo, hi, lo + 2, rng.randint(lo, 20), rng.randint(lo, hi)])
        return v if v % 2 == parity else v - 1 if v > lo else v + 1

    a = [pick(base) for _ in range(n)]
    a[rng.choice([0, n - 1, rng.randrange(n)])] = pick(1 - base)
    return f"{n}\n{' '.join(map(str, a))}\n"


def reference(text):
    n, a = read(Reader(text))
    for i in range(n):
        if all(a[j] % 2 != a[i] % 2 for j in range(n) if j != i):
            return str(i + 1)


def small_space():
    """Every 3 or 4 numbers in 1..4 of which exactly one differs in evenness."""
    for n in (3, 4):
        for a in itertools.product(range(1, 5), repeat=n):
            if sum(x % 2 for x in a) in (1, n - 1):
                yield f"{n}\n{' '.join(map(str, a))}\n"
