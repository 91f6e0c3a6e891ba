"""Model of min_enlarged_rectangle: the smallest area a1*b1 >= 6n with a1 >= a and b1 >= b, and
sides a1, b1 that give it. Several pairs of sides can give the smallest area, and each is a right
answer; the suite prints the one whose side grown from the shorter input side is smallest.

Reference: with lo, hi the shorter and longer input sides, try every new short side i from lo to
ceil(6n / hi) (beyond it the long side stays hi and the area only grows), the long side being
max(hi, ceil(6n / i)), while there are at most 2*10^5 of them. A longer range uses a different
exact method: the areas A = 6n, 6n + 1, ... in turn, each factored (Miller-Rabin and Pollard rho),
until one has a divisor i in lo..A / hi; the smallest such i is the new short side.
"""
import math
import random
import re

from suite.model_kit import Reader, tokens

LL_MAX = 2**63 - 1
CAP = 10**18
INTEGER = re.compile(r"0|[1-9][0-9]*")


def enlarged(s, lo, hi):
    """(area, short side, long side) of the best enlargement, or None when it reaches 10^18."""
    last = max(lo, -(-s // hi))
    if last - lo <= 2 * 10**5:
        best = None
        for i in range(lo, last + 1):
            j = max(hi, -(-s // i))
            if best is None or i * j < best[0]:
                best = (i * j, i, j)
        return best if best[0] < CAP else None
    area = s
    while area < CAP:
        fitting = [i for i in divisors(area) if lo <= i and area // i >= hi]
        if fitting:
            i = min(fitting)
            return area, i, area // i
        area += 1
    return None


def is_prime(n):
    if n < 2:
        return False
    for p in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        if n % p == 0:
            return n == p
    d, r = n - 1, 0
    while d % 2 == 0:
        d, r = d // 2, r + 1
    for a in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(r - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def factor(n, out):
    if n == 1:
        return
    for p in (2, 3, 5, 7, 11, 13):
        while n % p == 0:
            out.append(p)
            n //= p
    if n == 1:
        return
    if is_prime(n):
        out.append(n)
        return
    rng = random.Random(n)
    while True:
        c, x = rng.randrange(1, n), rng.randrange(2, n)
        y, d = x, 1
        while d == 1:
            x = (x * x + c) % n
            y = (y * y + c) % n
            y = (y * y + c) % n
            d = math.gcd(abs(x - y), n)
        if d != n:
            factor(d, out)
            factor(n // d, out)
            return


def divisors(n):
    primes = []
    factor(n, primes)
    result = [1]
    for p in set(primes):
        e = primes.count(p)
        result = [d * p**k for d in result for k in range(e + 1)]
    return result


def read(r):
    n = r.int("n", 1, (CAP - 1) // 6)
    a = r.int("a", 1, LL_MAX)
    b = r.int("b", 1, LL_MAX)
    if a * b < 6 * n:
        r.require(enlarged(6 * n, min(a, b), max(a, b)) is not None, "enlarged area reaches 10^18")
    else:
        r.require(a * b <= LL_MAX, "a*b beyond 64 bits")
    r.end()
    return n, a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            n = rng.choice([(CAP - 1) // 6, rng.randint(1, (CAP - 1) // 6), 166666666666666651])
            a = rng.choice(
                [
                    1,
                    7,
                    rng.randint(1, 1000),
                    rng.randint(1, 10**9),
                    10**9,
                    rng.randint(1, 10**17),
                ]
            )
            b = rng.choice(
                [1, rng.randint(1, 100), rng.randint(1, 10**14), 6 * n // a + 1, LL_MAX // a]
            )
            if rng.random() < 0.5:
                a, b = b, a
        else:
            n = rng.choice([1, 2, 3, rng.randint(1, 200)])
            a = rng.choice([1, 2, 3, rng.randint(1, 40)])
            b = rng.choice([1, 2, a, rng.randint(1, 40), 6 * n // a, 6 * n // a + 1])
        text = f"{n} {a} {b}\n"
        if b >= 1 and validate(text) is None:
            return text


def reference(text):
    n, a, b = read(Reader(text))
    s = 6 * n
    if a * b >= s:
        return f"{a * b}\n{a} {b}\n"
    area, i, j = enlarged(s, min(a, b), max(a, b))
    return f"{area}\n{i} {j}\n" if a <= b else f"{area}\n{j} {i}\n"


def optimum(n, a, b):
    """The smallest area a1*b1 >= 6n with a1 >= a and b1 >= b."""
    if a * b >= 6 * n:
        return a * b
    return enlarged(6 * n, min(a, b), max(a, b))[0]


def check(text, output):
    """Any sides a1 >= a, b1 >= b whose product is the smallest area are right (60 for n = 10,
    a = 2, b = 3 is 2 x 30, 3 x 20, 4 x 15, 5 x 12 or 6 x 10): the area, then a1 and b1."""
    n, a, b = read(Reader(text))
    words = tokens(output)
    if len(words) != 3 or not all(INTEGER.fullmatch(w) for w in words):
        return "not three integers: the area, then the two sides"
    area, a1, b1 = map(int, words)
    if a1 < a or b1 < b:
        return "a side below its input side"
    if a1 * b1 != area:
        return "the area is not the product of the sides"
    best = optimum(n, a, b)
    if area != best:
        return f"area {area} where the smallest is {best}"
    return None


def all_answers(text):
    """Every pair of sides of the smallest area, by trying every first side up to it."""
    n, a, b = read(Reader(text))
    best = optimum(n, a, b)
    if best > 10**6:
        return None
    return {
        (str(best), str(a1), str(best // a1))
        for a1 in range(a, best + 1)
        if best % a1 == 0 and best // a1 >= b
    }


def small_space():
    """n from 1 to 10, a and b from 1 to 12."""
    return (f"{n} {a} {b}\n" for n in range(1, 11) for a in range(1, 13) for b in range(1, 13))
