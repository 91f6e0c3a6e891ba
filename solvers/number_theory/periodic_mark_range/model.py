"""Model of periodic_mark_range: the fewest and the most marked positions in a window of n
consecutive positions of the endless pattern (five unmarked, two marked, repeated).

Reference: for each of the 7 starting points, count the marks position by position (for large n,
every full run of 7 positions holds exactly 2 marks and only the last n mod 7 are counted one by
one).
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1
PATTERN = [0, 0, 0, 0, 0, 1, 1]


def read(r):
    n = r.int("n", 1, INT_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n = read(Reader(text))
    counts = []
    for start in range(7):
        full, rest = (0, n) if n <= 1000 else (n // 7, n % 7)
        counts.append(2 * full + sum(PATTERN[(start + i) % 7] for i in range(rest)))
    return f"{min(counts)} {max(counts)}"


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([INT_MAX, INT_MAX - 1, INT_MAX - rng.randint(0, 6)])}\n"
    return f"{rng.choice([rng.randint(1, 30), rng.randint(1, 3000), rng.randint(1, INT_MAX)])}\n"


def small_space():
    """n from 1 to 2000."""
    return (f"{n}\n" for n in range(1, 2001))
