"""Model of lattice_right_triangle: a right triangle with legs a and b on integer points with no
side parallel to an axis, or "NO".

Reference: with a <= b, try every first leg (x, y), x = 1, 2, ..., x < a, with x^2 + y^2 = a^2,
y > 0 whole; the second leg is (b y / a, b x / a), which must be whole, and the hypotenuse from
(0, y) to (b y / a + x, b x / a) must not be horizontal; the first x that works is printed.
check verifies the meaning of a YES: integer vertices, a right angle at (x, 0) between legs of
lengths a and b, no side parallel to an axis. Large legs (the "max" instances) are beyond the
walk over x, so they are checked by check() alone (MAX_REFERENCE).
"""
from math import isqrt

from model_kit import Reader

MAX_REFERENCE = False


def read(r):
    vals = []
    for name in ("a", "b"):
        v = r.real(name)
        r.require(v == int(v) if v == v and abs(v) != float("inf") else False, f"{name} is not whole")
        r.require(1 <= v < 2.0 ** 63, f"{name} is outside 1..2^63-1")
        vals.append(int(v))
    r.end()
    return vals


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        big = rng.choice([5 ** 20, 65 * 10 ** 15, 2 ** 62, 13 ** 16, 999999999999999989])
        other = rng.choice([big, 2 * big, 3 * 5 ** 19])
        return f"{big} {other if other < 2 ** 63 else big}\n"
    legs = [1, 2, 3, 5, 10, 13, 15, 25, 65, 75, 195, 468, 85, 1105, rng.randint(1, 300), rng.randint(1, 2000)]
    a, b = rng.choice(legs), rng.choice(legs)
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


def check(text, output):
    if output == "NO\n":
        return None
    a, b = read(Reader(text))
    lines = output.split("\n")
    if len(lines) != 5 or lines[0] != "YES" or lines[4] != "":
        return "not YES and three vertices"
    try:
        pts = [tuple(int(v) for v in line.split(" ")) for line in lines[1:4]]
    except ValueError:
        return "a vertex is not two integers"
    (x1, y1), (x2, y2), (x3, y3) = pts
    if y1 != 0 or x2 != 0:
        return "the first vertices are not on the axes"
    u, v = (x2 - x1, y2 - y1), (x3 - x1, y3 - y1)
    if u[0] * v[0] + u[1] * v[1] != 0:
        return "no right angle at the first vertex"
    if sorted([u[0] ** 2 + u[1] ** 2, v[0] ** 2 + v[1] ** 2]) != sorted([a * a, b * b]):
        return "the legs are not a and b"
    for p, q in ((pts[0], pts[1]), (pts[1], pts[2]), (pts[0], pts[2])):
        if p[0] == q[0] or p[1] == q[1]:
            return "a side is parallel to an axis"
    return None
