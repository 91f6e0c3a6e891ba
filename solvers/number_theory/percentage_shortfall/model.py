"""Model of percentage_shortfall: how many more participants make x at least y percent of n.

Reference: need = the smallest integer >= n*y/100, in exact integer arithmetic; the shortfall is
need - x when positive, else 0.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 0, INT_MAX)
    x = r.int("x", 0, INT_MAX)
    y = r.int("y", 0, INT_MAX)
    r.require(n * y <= INT_MAX, "n*y passes 2^31 - 1")
    r.end()
    return n, x, y


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, x, y = read(Reader(text))
    need = 0
    while need * 100 < n * y:
        need += max(1, (n * y - need * 100) // 100)  # whole hundreds at a time, then the rest
    return str(max(0, need - x))


def generate(rng, size):
    if size == "max":
        n = rng.choice([INT_MAX, 1, rng.randint(1, INT_MAX)])
        y = rng.choice([INT_MAX // n, 1, min(100, INT_MAX // n), rng.randint(0, INT_MAX // n)])
        x = rng.choice([0, INT_MAX, rng.randint(0, INT_MAX)])
        return f"{n} {x} {y}\n"
    n = rng.choice([0, 1, 10, 99, 100, 101, rng.randint(0, 300), rng.randint(0, 10**6)])
    y = rng.choice([0, 1, 14, 99, 100, 101, 150, 200, rng.randint(0, 300)])
    if n * y > INT_MAX:
        y = INT_MAX // max(n, 1)
    need = -(-n * y // 100)
    x = rng.choice([0, need, need - 1, need + 1, rng.randint(0, 2 * need + 2), INT_MAX])
    return f"{n} {max(0, x)} {y}\n"


def small_space():
    """n from 0 to 15, x from 0 to 3, y from 0 to 30."""
    return (f"{n} {x} {y}\n" for n in range(16) for x in range(4) for y in range(31))
