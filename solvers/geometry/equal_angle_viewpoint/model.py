"""Model of equal_angle_viewpoint: a point from which three circles are seen under one angle
(the three ratios distance / radius equal), the one a compass search from the centroid reaches.

Reference: the task fixes the answer as the point where its compass search ends, so the
reference restates that search step by step in binary64 (moves +x, -x, +y, -y with step 1,
halved while no move lowers the variance of the three ratios, until the step is at most 1e-6;
the point is printed when the final variance is below 1e-6). The answer is unique: where several
points see the circles under one angle, the task names the one its search reaches, and whether a
point is printed at all is the search's verdict; so it is compared with the reference, within one
unit of the fifth decimal.
Generated centres are never collinear when the radii are equal: there the variance falls
without end along the perpendicular and the search walks until rounding stops it (hundreds of
thousands of passes; one case of the table shows it), and instances whose search takes more
than 3000 passes (a narrow curved valley walked at tiny steps) are drawn again, to keep the run
short.
"""
import math

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
EPS = 1e-6


def read(r):
    circles = []
    for i in range(3):
        x = r.int("x", INT_MIN, INT_MAX)
        y = r.int("y", INT_MIN, INT_MAX)
        rad = r.int("r", 1, INT_MAX)
        circles.append((x, y, rad))
    r.end()
    return circles


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        x, y = rng.choice([INT_MAX, INT_MIN]), rng.choice([INT_MAX, INT_MIN])
        rad = rng.choice([1, INT_MAX])
        return "".join(f"{x} {y} {rad}\n" for _ in range(3))
    while True:
        span = rng.choice([3, 10, 50])
        c = [
            (
                rng.randint(-span, span),
                rng.randint(-span, span),
                rng.choice([1, rng.randint(1, 5), rng.randint(1, span)]),
            )
            for _ in range(3)
        ]
        if rng.random() < 0.3:
            rad = rng.randint(1, 10)
            c = [(x, y, rad) for x, y, _ in c]
        if rng.random() < 0.1:
            c[1] = c[0]
        (x0, y0, r0), (x1, y1, r1), (x2, y2, r2) = c
        collinear = (x1 - x0) * (y2 - y0) == (x2 - x0) * (y1 - y0)
        text = "".join(f"{x} {y} {rad}\n" for x, y, rad in c)
        if (
            not (collinear and (r0 == r1 or r1 == r2 or r0 == r2))
            and search(text, 3000) is not None
        ):
            return text


def fval(c, a, b):
    t = [math.sqrt((x - a) * (x - a) + (y - b) * (y - b)) / rad for x, y, rad in c]
    m = (t[0] + t[1] + t[2]) / 3
    return ((t[0] - m) ** 2 + (t[1] - m) ** 2 + (t[2] - m) ** 2) / 3


def search(text, passes=None):
    """The compass search's output, or None when it takes more than the given passes."""
    c = [(float(x), float(y), float(rad)) for x, y, rad in read(Reader(text))]
    a = (c[0][0] + c[1][0] + c[2][0]) / 3.0
    b = (c[0][1] + c[1][1] + c[2][1]) / 3.0
    step = 1.0
    while step > EPS:
        if passes is not None:
            passes -= 1
            if passes < 0:
                return None
        e = fval(c, a, b)
        for da, db in ((step, 0), (-step, 0), (0, step), (0, -step)):
            if fval(c, a + da, b + db) < e:
                a, b = a + da, b + db
                break
        else:
            step *= 0.5
    if fval(c, a, b) < EPS:
        return f"{a:.5f} {b:.5f}"
    return ""


def reference(text):
    return search(text)


def quick(text):
    """The search walks unit steps from the centroid, so its cost grows with the instance's extent:
    centres set to a 32-bit limit, or drawn over the whole range, walk for minutes. Instances the
    tools build from generated ones are kept to those it ends within a few thousand passes."""
    return search(text, 3000) is not None
