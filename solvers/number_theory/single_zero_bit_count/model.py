"""Model of single_zero_bit_count: the count of integers in [a, b] whose binary form (no leading
zeros) holds exactly one 0 digit.

Reference: for b - a <= 10^4, every number of the range is written in binary and its zeros
counted. For a wider range, every number with exactly one zero bit below 2^62 (a run of L ones
with one bit under the top cleared) is listed and those in [a, b] counted.
"""
from suite.model_kit import Reader

B_MAX = 1152921504606846973


def read(r):
    a = r.int("a", 1, B_MAX)
    b = r.int("b", a, B_MAX)
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    special = [(2**L - 1) ^ (1 << z) for L in range(2, 61) for z in range(L - 1)]
    special = [v for v in special if v <= B_MAX]
    if size == "max":
        a = rng.choice([1, B_MAX, rng.randint(1, B_MAX), rng.choice(special)])
        b = rng.choice([B_MAX, a, rng.randint(a, B_MAX)])
    else:
        a = rng.choice(
            [1, 2, 5, rng.randint(1, 3000), rng.choice(special), rng.choice(special) + 1]
        )
        b = rng.choice([a, a + 1, a + rng.randint(0, 3000), rng.choice(special)])
        b = min(max(a, b), B_MAX)
    return f"{a} {b}\n"


def reference(text):
    a, b = read(Reader(text))
    if b - a <= 10**4:
        return str(sum(1 for v in range(a, b + 1) if bin(v)[2:].count("0") == 1))
    listed = [(2**L - 1) ^ (1 << z) for L in range(2, 63) for z in range(L - 1)]
    return str(sum(1 for v in listed if a <= v <= b))


def small_space():
    """Ranges inside 1 .. 60."""
    return (f"{a} {b}\n" for a in range(1, 61) for b in range(a, 61))
