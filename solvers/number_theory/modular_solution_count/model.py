"""Model of modular_solution_count: the number of positive x with a mod x = b, or "infinity" when
a = b (every x > a works).

Reference: a mod x = a for every x > a, so when a != b only x = 1..a can solve it; try each while
a <= 10^5. For a larger a: x solves it exactly when x divides a - b and x > b, so factor a - b by
trial division and count its divisors above b.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    a = r.int("a", 0, INT_MAX)
    b = r.int("b", 0, INT_MAX)
    r.end()
    return a, b


def validate(text):
    return Reader.check(text, read)


def divisors(d):
    result, p = [1], 2
    while d > 1:
        if p * p > d:
            p = d
        e = 0
        while d % p == 0:
            d //= p
            e += 1
        result = [x * p**k for x in result for k in range(e + 1)]
        p += 1
    return result


def generate(rng, size):
    if size == "max":
        a = rng.choice(
            [
                INT_MAX,
                2147441940,
                2**31 - 2,
                2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23 * 3,
                rng.randint(0, INT_MAX),
            ]
        )
        b = rng.choice([0, 1, a, INT_MAX, 46340, rng.randint(0, a), rng.randint(0, INT_MAX)])
    else:
        a = rng.choice([0, 1, 2, 36, 720, rng.randint(0, 100), rng.randint(0, 3000)])
        b = rng.choice([0, 1, a, a + 1, a // 2, rng.randint(0, a), rng.randint(0, 50)])
    return f"{a} {b}\n"


def reference(text):
    a, b = read(Reader(text))
    if a == b:
        return "infinity"
    if a <= 10**5:
        return str(sum(1 for x in range(1, a + 1) if a % x == b))
    if a < b:
        return "0"
    return str(sum(1 for x in divisors(a - b) if x > b))


def small_space():
    """a and b from 0 to 44."""
    return (f"{a} {b}\n" for a in range(45) for b in range(45))
