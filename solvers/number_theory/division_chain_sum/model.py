"""Model of division_chain_sum: the largest sum of a chain n = c1 > c2 > ... > ck = 1 in which
each number is the previous one divided by one of its divisors above 1.

Reference: every member of a chain divides n, so the best sum is found over the divisors of n:
best(1) = 1, best(x) = x + the largest best(y) over divisors y < x of x (the step x -> y
divides by x / y > 1), in increasing order of x. It tries every chain instead of always taking
the smallest divisor.
"""
from suite.model_kit import Reader

N_MAX = 10**9


def read(r):
    n = r.int("n", 2, N_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def divisors(n):
    small = [d for d in range(1, int(n**0.5) + 2) if d * d <= n and n % d == 0]
    return sorted(set(small + [n // d for d in small]))


def reference(text):
    n = read(Reader(text))
    divs = divisors(n)
    best = {}
    for x in divs:
        below = [best[y] for y in divs if y < x and x % y == 0]
        best[x] = x + max(below) if below else x
    return str(best[n])


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([N_MAX, 999999937, 2 ** 29, 735134400, 999999999, 3 ** 18])}\n"
    n = rng.choice(
        [
            2,
            3,
            4,
            7,
            8,
            10,
            12,
            50,
            64,
            97,
            360,
            720720,
            2**29,
            999999937,
            rng.randint(2, 100),
            rng.randint(2, 10**5),
            rng.randint(2, N_MAX),
            N_MAX,
        ]
    )
    return f"{n}\n"


def small_space():
    """n from 2 to 2001."""
    return (f"{n}\n" for n in range(2, 2002))
