"""Model of lattice_right_triangle: a right triangle with legs a and b on integer points with no
side parallel to an axis, or "NO".

Reference: with a <= b, try every first leg (x, y), x = 1, 2, ..., x < a, with x^2 + y^2 = a^2,
y > 0 whole; the second leg is (b y / a, b x / a), which must be whole, and the hypotenuse from
(0, y) to (b y / a + x, b x / a) must not be horizontal; the first x that works is printed.
Right answers: any triangle that meets the conditions, anywhere and with its vertices in any
order, so check decides by the meaning: "YES" and three integer vertices with a right angle
between legs of lengths a and b and no side parallel to an axis, or "NO" exactly when no such
triangle exists. Existence, for legs of any size: the second leg (b/a)(-y, x) is whole exactly
when a / g divides x and y (g = gcd(a, b)), so (x, y) = (a/g)(x', y') with x'^2 + y'^2 = g^2 and
x', y' != 0, which holds exactly when g has a prime factor 1 mod 4 (a hypotenuse that comes out
parallel to an axis is not, with the other perpendicular). The placements are endless (every
shift of one is another), so all_answers lists those within one unit of the reference's
coordinates, the window that the near misses of the completeness proof stay in.
Large legs (the "max" instances) are beyond the walk over x, so they are checked by check()
alone (MAX_REFERENCE).
"""
import itertools
import re
from fractions import Fraction
from math import gcd, isqrt

from suite.model_kit import Reader, tokens

MAX_REFERENCE = False


def read(r):
    vals = []
    for name in ("a", "b"):
        v = r.real(name)
        r.require(
            v == int(v) if v == v and abs(v) != float("inf") else False, f"{name} is not whole"
        )
        r.require(1 <= v < 2.0**63, f"{name} is outside 1..2^63-1")
        vals.append(int(v))
    r.end()
    return vals


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        big = rng.choice([5**20, 65 * 10**15, 2**62, 13**16, 999999999999999989])
        other = rng.choice([big, 2 * big, 3 * 5**19])
        return f"{big} {other if other < 2 ** 63 else big}\n"
    legs = [
        1,
        2,
        3,
        5,
        10,
        13,
        15,
        25,
        65,
        75,
        195,
        468,
        85,
        1105,
        rng.randint(1, 300),
        rng.randint(1, 2000),
    ]
    a, b = rng.choice(legs), rng.choice(legs)
    if rng.random() < 0.4:  # a common factor 1 mod 4: a placement exists
        g = rng.choice([5, 10, 13, 17, 25])
        a, b = g * rng.randint(1, 4), g * rng.randint(1, 4)
    form = rng.choice(["{}", "{}.0", "{}"])
    return f"{form.format(a)} {form.format(b)}\n"


def reference(text):
    a, b = sorted(read(Reader(text)))
    for x in range(1, a):
        y = isqrt(a * a - x * x)
        if y * y != a * a - x * x or b * x % a or b * y % a:
            continue
        g, h = b * x // a, b * y // a + x
        if g == y:
            continue
        return f"YES\n{x} 0\n0 {y}\n{h} {g}\n"
    return "NO\n"


def is_prime(n):
    if n < 2:
        return False
    for p in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d, s = d // 2, s + 1
    for q in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        x = pow(q, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def prime_factors(n):
    """The prime factors of n >= 1 (Pollard's rho past trial division)."""
    found = []
    for p in range(2, 1000):
        while n % p == 0:
            found.append(p)
            n //= p
    stack = [n] if n > 1 else []
    while stack:
        m = stack.pop()
        if is_prime(m):
            found.append(m)
            continue
        c = 1
        while True:
            x = y = 2
            f = 1
            while f == 1:
                x = (x * x + c) % m
                y = (y * y + c) % m
                y = (y * y + c) % m
                f = gcd(abs(x - y), m)
            if f != m:
                stack += [f, m // f]
                break
            c += 1
    return found


def exists(a, b):
    return any(p % 4 == 1 for p in prime_factors(gcd(a, b)))


def right_triangle(a, b, pts):
    """Whether pts are a right triangle with legs a and b and no side parallel to an axis."""
    for i in range(3):
        p, q, o = pts[i], pts[(i + 1) % 3], pts[(i + 2) % 3]
        u, w = (q[0] - p[0], q[1] - p[1]), (o[0] - p[0], o[1] - p[1])
        if u[0] * w[0] + u[1] * w[1] == 0 and sorted(
            [u[0] ** 2 + u[1] ** 2, w[0] ** 2 + w[1] ** 2]
        ) == sorted([a * a, b * b]):
            break
    else:
        return False
    return all(p[0] != q[0] and p[1] != q[1] for p, q in itertools.combinations(pts, 2))


def check(text, output):
    a, b = read(Reader(text))
    got = tokens(output)
    if got == ["NO"]:
        return "a placement exists" if exists(a, b) else None
    if len(got) != 7 or got[0] != "YES":
        return "neither NO nor YES with three vertices"
    if not all(re.fullmatch(r"[+-]?[0-9]+", t) for t in got[1:]):
        return "a coordinate is not an integer"
    v = [int(t) for t in got[1:]]
    if not right_triangle(a, b, [(v[0], v[1]), (v[2], v[3]), (v[4], v[5])]):
        return "not a right triangle with legs a and b and no side parallel to an axis"
    return None


def all_answers(text):
    a, b = read(Reader(text))
    if not exists(a, b):
        return {("NO",)}
    if max(a, b) > 5000:
        return None
    coords = [int(t) for t in reference(text).split()[1:]]
    lo, hi = min(coords) - 1, max(coords) + 1
    legs = [
        (x, y)
        for x in range(-a + 1, a)
        for y in (isqrt(a * a - x * x),)
        if x and y and x * x + y * y == a * a
    ]
    legs += [(x, -y) for x, y in legs]
    answers = set()
    for u in legs:
        for t in (Fraction(b, a), -Fraction(b, a)):
            w = (-u[1] * t, u[0] * t)
            if w[0].denominator != 1 or w[1].denominator != 1:
                continue
            w = (int(w[0]), int(w[1]))
            span = [range(lo - min(0, u[j], w[j]), hi - max(0, u[j], w[j]) + 1) for j in (0, 1)]
            if len(span[0]) * len(span[1]) * 6 + len(answers) > 20000:
                return None
            for bx in span[0]:
                for by in span[1]:
                    pts = [(bx, by), (bx + u[0], by + u[1]), (bx + w[0], by + w[1])]
                    if not right_triangle(a, b, pts):
                        continue
                    for order in itertools.permutations(pts):
                        answers.add(("YES",) + tuple(str(c) for p in order for c in p))
    return answers


def small_space():
    """Legs 1..30."""
    return [f"{a} {b}\n" for a in range(1, 31) for b in range(1, 31)]
