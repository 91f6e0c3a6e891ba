"""Model of rising_price_loan: w pieces cost k, 2k, ..., wk; with n at hand, how much must be
borrowed (w <= 0 buys nothing).

Reference: the prices added one by one in unbounded integers while w <= 10^5, else the total
k * w(w+1)/2 of the arithmetic series; the loan is what the total exceeds n by, or 0.
"""
from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    k = r.int("k", INT_MIN, INT_MAX)
    n = r.int("n", INT_MIN, INT_MAX)
    w = r.int("w", INT_MIN, INT_MAX)
    r.end()
    return k, n, w


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        k, n, w = (
            rng.choice([INT_MAX, INT_MIN, 0, rng.randint(INT_MIN, INT_MAX)]) for _ in range(3)
        )
    else:
        k, w = rng.choice([0, 1, 3, -2, rng.randint(-5, 20)]), rng.choice(
            [0, 1, 2, -1, rng.randint(-3, 12)]
        )
        total = k * w * (w + 1) // 2 if w > 0 else 0
        n = rng.choice([0, total, total - 1, total + 1, rng.randint(-10, 100)])
    return f"{k} {n} {w}\n"


def reference(text):
    k, n, w = read(Reader(text))
    if w <= 10**5:
        total = sum(k * i for i in range(1, w + 1))
    else:
        total = k * w * (w + 1) // 2
    return str(total - n) if total > n else "0"


def small_space():
    """k from -2 to 6, n from -2 to 20 and w from -2 to 6."""
    return (f"{k} {n} {w}\n" for k in range(-2, 7) for n in range(-2, 21) for w in range(-2, 7))
