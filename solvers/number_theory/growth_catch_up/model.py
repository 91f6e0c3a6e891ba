"""Model of growth_catch_up: with the rule z -> k*z + b once a second, the fewest seconds after
which a run from t has at least what a run from 1 has after n seconds.

Reference: for small n (k >= 2: n <= 300; k = 1: n <= 10^5), run both: the first run for n
seconds in exact integers, then the second from t until it reaches that value. Beyond, with f
the rule (strictly increasing), f^s(t) >= f^n(1) exactly when t >= f^(n-s)(1), so the answer
is n minus the number of seconds j <= n with f^j(1) <= t, counted by stepping the first run
while it stays at most t (for k = 1, f^j(1) = 1 + j*b, counted by one division).
"""
from itertools import product

from suite.model_kit import Reader

LL_MAX = 2**63 - 1


def read(r):
    vals = [r.int(name, 1, LL_MAX) for name in ("k", "b", "n", "t")]
    r.end()
    return vals


def validate(text):
    return Reader.check(text, read)


def reference(text):
    k, b, n, t = read(Reader(text))
    if n <= (300 if k >= 2 else 10**5):
        target = 1
        for _ in range(n):
            target = k * target + b
        z, s = t, 0
        while z < target:
            z = k * z + b
            s += 1
        return str(s)
    if k == 1:
        j = min(n, (t - 1) // b)
    else:
        j, z = 0, 1
        while j < n and k * z + b <= t:
            z = k * z + b
            j += 1
    return str(n - j)


def generate(rng, size):
    if size == "max":
        vals = [rng.choice([1, 2, LL_MAX, rng.randint(1, LL_MAX)]) for _ in range(4)]
        return " ".join(map(str, vals)) + "\n"
    k = rng.choice([1, 1, 2, 3, 10, rng.randint(1, 100), LL_MAX])
    b = rng.choice([1, 2, 5, rng.randint(1, 100), LL_MAX])
    n = rng.choice([1, 2, 3, 4, rng.randint(1, 60), rng.randint(1, 300), LL_MAX])
    z, values = 1, []
    for _ in range(min(n, 70)):
        z = k * z + b
        values.append(z)
    v = rng.choice(values)
    t = rng.choice([1, v, v - 1, v + 1, values[-1], rng.randint(1, LL_MAX), rng.randint(1, 1000)])
    t = max(1, min(t, LL_MAX))
    return f"{k} {b} {n} {t}\n"


def small_space():
    """k, b, n and t from 1 to 6."""
    return (f"{k} {b} {n} {t}\n" for k, b, n, t in product(range(1, 7), repeat=4))
