"""Model of best_opposing_guess: c is drawn from 1..n; the second player wins when its choice a is
strictly closer to c than m; the a winning for the most c, the smallest on a tie.

Reference: for n <= 60, count the winning c of every a in 1..n. For a larger n, a below m wins the
c with 2c < a + m and a above m the c with 2c > a + m, so the counts min(n, (a + m - 1) // 2) and
n - (a + m) // 2 are best at a = m - 1 and a = m + 1; those two (where they lie in 1..n) are
compared.
"""
from suite.model_kit import Reader

LL_MAX = 2**63 - 1


def read(r):
    n = r.int("n", 1, LL_MAX)
    m = r.int("m", 1, n)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([LL_MAX, LL_MAX - 1, rng.randint(1, LL_MAX)])
    else:
        n = rng.choice([1, 2, 3, 4, 5, rng.randint(1, 60)])
    m = rng.choice([1, n, n // 2, n // 2 + 1, (n + 1) // 2, max(1, n - 1), rng.randint(1, n)])
    return f"{n} {max(1, m)}\n"


def wins(n, m, a):
    if a < m:
        return min(n, (a + m - 1) // 2)
    if a > m:
        return n - (a + m) // 2
    return 0


def reference(text):
    n, m = read(Reader(text))
    if n <= 60:
        counts = [
            sum(1 for c in range(1, n + 1) if abs(a - c) < abs(m - c)) for a in range(1, n + 1)
        ]
        return str(counts.index(max(counts)) + 1)
    best = max((a for a in (m - 1, m + 1) if 1 <= a <= n), key=lambda a: (wins(n, m, a), -a))
    return str(best)


def small_space():
    """n from 1 to 60 with every choice m."""
    return (f"{n} {m}\n" for n in range(1, 61) for m in range(1, n + 1))
