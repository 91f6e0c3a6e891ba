"""Model of cone_surface_path: the shortest path between two points on the surface of a closed
right circular cone (base disc of radius r in z = 0, apex (0, 0, h)), printed with 14 decimals.

Reference: a point with z < 1e-10 lies on the base, one within 1e-10 of the apex height is the
apex, every other point on the lateral surface, where it is known by its distance rho from the
apex and its angle around the axis. Lateral distances are straight lines on the unrolled sector
(angle around the axis times r/d, d the slant height). A path from the base to the lateral
surface crosses the rim once; a path between two lateral points either stays on the lateral
surface or crosses the base on a chord between two rim points. The best rim points are found by a
coarse scan of the whole rim in floats (so the global minimum is found, not a local one), refined
in floats, then by Newton's method on 50-digit decimals (sin, cos and atan by their series), so
the length is known far past the printed decimals.
Comparison: 14 decimals are past what binary64 carries for lengths of about 8 and more, and the
lateral distance sqrt(d^2 + rho^2 - 2 d rho cos(...)) that the solver evaluates loses digits by
cancellation when the segment is short next to the slant height d (a lateral point near the rim
loses two or three digits, and on a tall cone, slant height d several hundred times the segment,
about log10(d^2 / length^2) digits), so the solver's last digits may legitimately differ from the
exact length by more than one unit: `tolerance` allows one unit of the last digit, or a relative
difference of at most 1e-12 + 1e-13 (d / length)^2, some hundred times the rounding of that
radicand, and never more than 1e-3 (the solver turns to a form that does not cancel before the
law of cosines loses more; a wrong rim point or a wrong case is off by far more), plus 1e-9 r:
the task's searches stop at 1e-10 in angle, which leaves about 1e-10 r where the best rim point
is a corner of the path's length. A point that
the input's tolerance admits but that lies off the surface (mutations that change r or h make
them) has no exact length to hold the answer to: there any length is accepted. A base point
on the rim joined to a lateral point is left out of the generated pairs: there the best rim point
is a corner of the path's length, and the solver's search, which stops at 1e-10 in angle,
leaves an error of about 1e-10 r. The largest cones are run without the reference
(MAX_REFERENCE): their 14 decimals lie far past binary64.
"""
import math
import re
from decimal import Decimal as D, localcontext
from fractions import Fraction
from types import SimpleNamespace

from suite.model_kit import Reader, compare

INT_MAX = 2**31 - 1
EPS = 1e-10
MAX_REFERENCE = False


def on_surface(r, h, x, y, z, tol=None):
    q = math.hypot(x, y)
    if tol is None:
        tol = 0.1 + 1e-3 * max(r, h)
    base = abs(z) if q <= r else math.hypot(q - r, z)
    t = min(1.0, max(0.0, (q * r - (z - h) * h) / (r * r + h * h)))
    lateral = math.hypot(q - t * r, z - h + t * h)
    return min(base, lateral) <= tol


def read(r):
    rr = r.int("r", 1, INT_MAX)
    h = r.int("h", 1, INT_MAX)
    pts = []
    for p in "ab":
        c = [r.real(p + k) for k in "xyz"]
        r.require(all(math.isfinite(v) for v in c), "a coordinate is not finite")
        r.require(on_surface(rr, h, *c), f"point {p} is not on the cone's surface")
        pts.append(c)
    r.end()
    return rr, h, pts[0], pts[1]


def validate(text):
    return Reader.check(text, read)


NICE = [
    (1, 0),
    (0, 1),
    (-1, 0),
    (0, -1),
    (Fraction(3, 5), Fraction(4, 5)),
    (Fraction(-4, 5), Fraction(3, 5)),
    (Fraction(7, 25), Fraction(-24, 25)),
    (Fraction(-24, 25), Fraction(-7, 25)),
    (Fraction(3, 5), Fraction(-4, 5)),
]


def dec(v):
    """A coordinate as text: exact when it is a short decimal, else to 17 significant digits."""
    if isinstance(v, (int, Fraction)) and 10**12 % Fraction(v).denominator == 0:
        return f"{D(Fraction(v).numerator) / D(Fraction(v).denominator):f}"
    return format(float(v), ".17g")


def point(rng, r, h, kind, rim=True):
    if kind == "base":
        q = Fraction(
            rng.choice(
                [
                    0,
                    r if rim else 0,
                    rng.randint(0, 10 * r - 1) / 10,
                    rng.randint(0, 100 * r - 1) / 100,
                ]
            )
        )
        if rng.random() < 0.5:
            c, s = rng.choice(NICE)
            return [dec(q * c), dec(q * s), "0"]
        a = rng.uniform(-math.pi, math.pi)
        return [dec(float(q) * math.cos(a)), dec(float(q) * math.sin(a)), "0"]
    if kind == "apex":
        return ["0", "0", str(h)]
    t = Fraction(rng.choice([rng.randint(1, 99), rng.randint(1, 9) * 10, 1, 99, 50]), 100)
    q = r * (1 - t)
    if rng.random() < 0.5:
        c, s = rng.choice(NICE)
        return [dec(q * c), dec(q * s), dec(h * t)]
    a = rng.uniform(-math.pi, math.pi)
    return [dec(float(q) * math.cos(a)), dec(float(q) * math.sin(a)), dec(h * t)]


def generate(rng, size):
    if size == "max":
        r, h = rng.choice([(INT_MAX, INT_MAX), (INT_MAX, 1), (1, INT_MAX), (INT_MAX, 1000)])
        kinds = rng.choice(
            [("base", "apex"), ("lateral", "lateral"), ("base", "lateral"), ("base", "base")]
        )
    else:
        r, h = rng.choice([1, 2, 3, 4, 5, 6, rng.randint(1, 6)]), rng.choice(
            [1, 2, 3, 4, 5, 6, rng.randint(1, 6)]
        )
        # two lateral points cost the solver millions of steps: keep them to a few instances
        kinds = rng.choice(
            [
                ("base", "base"),
                ("base", "apex"),
                ("lateral", "apex"),
                ("base", "lateral"),
                ("lateral", "base"),
                ("base", "lateral"),
                ("apex", "lateral"),
                ("base", "lateral"),
            ]
            * 2
            + [("lateral", "lateral"), ("same", "same")]
        )
    if kinds[0] == "same":
        p = point(rng, r, h, rng.choice(["base", "lateral"]))
        pa = pb = p
    else:
        # a base point on the rim joined to a lateral point: the best rim point is a corner of
        # the path's length, where the solver's search (to 1e-10 in angle) leaves an error of
        # about 1e-10 r in the length; such pairs are left out
        rim = "lateral" not in kinds
        pa, pb = point(rng, r, h, kinds[0], rim), point(rng, r, h, kinds[1], rim)
    return f"{r} {h}\n{' '.join(pa)}\n{' '.join(pb)}\n"


# ---------------------------------------------------------------- 50-digit decimal functions
PREC = 50


def dpi():
    # Machin: pi = 16 atan(1/5) - 4 atan(1/239)
    def at(inv):
        x, total, k, term = D(1) / inv, D(0), 0, D(1) / inv
        x2 = x * x
        while term != 0:
            total += term / (2 * k + 1) * (-1) ** k
            term *= x2
            k += 1
            if term < D(10) ** -(PREC + 5):
                break
        return total

    return 16 * at(5) - 4 * at(239)


def dcos(x, pi):
    x = x % (2 * pi)  # a decimal remainder keeps the sign of x
    if x < 0:
        x += 2 * pi
    if x > pi:
        x -= 2 * pi
    x2, term, total, k = x * x, D(1), D(1), 0
    while abs(term) > D(10) ** -(PREC + 5):
        k += 2
        term = -term * x2 / (k * (k - 1))
        total += term
    return total


def datan(x, pi):
    if x < 0:
        return -datan(-x, pi)
    if x > 1:
        return pi / 2 - datan(1 / x, pi)
    for _ in range(3):  # atan x = 2 atan(x / (1 + sqrt(1 + x^2)))
        x = x / (1 + (1 + x * x).sqrt())
    total, term, k, x2 = D(0), x, 0, x * x
    while abs(term) > D(10) ** -(PREC + 5):
        total += term / (2 * k + 1) * (-1) ** k
        term *= x2
        k += 1
    return 8 * total


def datan2(y, x, pi):
    if x > 0:
        return datan(y / x, pi)
    if x < 0:
        return datan(y / x, pi) + (pi if y >= 0 else -pi)
    return pi / 2 if y > 0 else (-pi / 2 if y < 0 else D(0))


def wrap(a, pi):
    a = a % (2 * pi)  # a decimal remainder keeps the sign of a
    if a < 0:
        a += 2 * pi
    return 2 * pi - a if a > pi else a  # |angle| in [0, pi]


def fwrap(a):
    a = a % (2 * math.pi)
    return 2 * math.pi - a if a > math.pi else a


def reference(text):
    rr, h, A, B = read(Reader(text))
    if all(abs(p - q) < EPS for p, q in zip(A, B)):
        return "0.00000000000000\n"
    with localcontext() as ctx:
        ctx.prec = PREC
        pi = dpi()
        R, H = D(rr), D(h)
        A = [D(Fraction(v).numerator) / D(Fraction(v).denominator) for v in A]
        B = [D(Fraction(v).numerator) / D(Fraction(v).denominator) for v in B]
        if A[2] < D(EPS) and B[2] < D(EPS):
            return fixed(((A[0] - B[0]) ** 2 + (A[1] - B[1]) ** 2).sqrt())
        if A[2] > B[2]:
            A, B = B, A
        d = (R * R + H * H).sqrt()
        s = R / d
        rho = lambda p: (p[0] ** 2 + p[1] ** 2 + (p[2] - H) ** 2).sqrt()
        theta = lambda p: datan2(p[1], p[0], pi)

        def lat(r1, r2, alpha):  # alpha: |angle| around the axis, in [0, pi]
            # the law of cosines on the unrolled sector, in a form free of cancellation
            half = dcos(s * alpha / 2 - pi / 2, pi)
            return ((r1 - r2) ** 2 + 4 * r1 * r2 * half * half).sqrt()

        fd, fs, fR = float(d), float(s), float(R)

        def flat(r1, r2, alpha):
            return math.sqrt((r1 - r2) ** 2 + 4 * r1 * r2 * math.sin(fs * alpha / 2) ** 2)

        if A[2] < D(EPS):  # A on the base, B lateral
            if abs(B[2] - H) < D(EPS):
                return fixed(R + d - (A[0] ** 2 + A[1] ** 2).sqrt())
            rb, tb = rho(B), theta(B)
            ax, ay, frb, ftb = float(A[0]), float(A[1]), float(rb), float(tb)

            def f1(p):
                return math.hypot(ax - fR * math.cos(p), ay - fR * math.sin(p)) + flat(
                    fd, frb, fwrap(p - ftb)
                )

            def d1(p):
                return (
                    (A[0] - R * dcos(p, pi)) ** 2 + (A[1] - R * dcos(p - pi / 2, pi)) ** 2
                ).sqrt() + lat(d, rb, wrap(p - tb, pi))

            best = refine([f1], d1, 1)
            if abs((A[0] ** 2 + A[1] ** 2).sqrt() - R) < D(
                EPS
            ):  # A on the rim: straight up from it
                best = min(best, lat(d, rb, wrap(theta(A) - tb, pi)))
            return fixed(best)
        # both lateral
        if abs(B[2] - H) < D(EPS):
            return fixed(rho(A))
        ra, ta, rb, tb = rho(A), theta(A), rho(B), theta(B)
        stay = lat(ra, rb, wrap(ta - tb, pi))
        fra, fta, frb, ftb = float(ra), float(ta), float(rb), float(tb)

        def f2(p, q):
            return (
                flat(fd, fra, fwrap(p - fta))
                + 2 * fR * abs(math.sin((p - q) / 2))
                + flat(fd, frb, fwrap(q - ftb))
            )

        def d2(p, q):
            chord = 2 * R * abs(dcos((p - q) / 2 - pi / 2, pi))
            return lat(d, ra, wrap(p - ta, pi)) + chord + lat(d, rb, wrap(q - tb, pi))

        through = refine([f2], d2, 2, stay=float(stay))
        return fixed(min(stay, through) if through is not None else stay)


def refine(fs, dfun, dim, stay=None):
    """The global minimum over the rim angle(s): coarse scan, float refinement, decimal Newton."""
    f = fs[0]
    tau = 2 * math.pi
    if dim == 1:
        n = 720
        p0 = min((i * tau / n for i in range(n)), key=f)
        p = golden(f, p0 - tau / n, p0 + tau / n)
        x = [D(p)]
    else:
        n = 72
        grid = [(i * tau / n, j * tau / n) for i in range(n) for j in range(n)]
        p0, q0 = min(grid, key=lambda t: f(*t))

        def inner(p):
            return golden(lambda q: f(p, q), q0 - 2 * tau / n, q0 + 2 * tau / n)

        p = golden(lambda p: f(p, inner(p)), p0 - 2 * tau / n, p0 + 2 * tau / n)
        q = inner(p)
        if f(p, q) > stay - 1e-9 or abs(fwrap(p - q)) < 1e-6:
            return None  # crossing the base is no shorter than staying on the lateral surface
        x = [D(p), D(q)]
    fl = best = dfun(*x)
    hstep = D(10) ** -15
    for _ in range(8):  # Newton's method with central differences
        if dim == 1:
            fp, fm = dfun(x[0] + hstep), dfun(x[0] - hstep)
            g, hh = (fp - fm) / (2 * hstep), (fp - 2 * fl + fm) / hstep**2
            if hh <= 0:
                break
            x = [x[0] - g / hh]
        else:
            p, q = x
            fpp, fpm = dfun(p + hstep, q), dfun(p - hstep, q)
            fqp, fqm = dfun(p, q + hstep), dfun(p, q - hstep)
            fa, fb = dfun(p + hstep, q + hstep), dfun(p - hstep, q - hstep)
            fc, fdd = dfun(p + hstep, q - hstep), dfun(p - hstep, q + hstep)
            gp, gq = (fpp - fpm) / (2 * hstep), (fqp - fqm) / (2 * hstep)
            hpp, hqq = (fpp - 2 * fl + fpm) / hstep**2, (fqp - 2 * fl + fqm) / hstep**2
            hpq = (fa + fb - fc - fdd) / (4 * hstep**2)
            det = hpp * hqq - hpq * hpq
            if det <= 0 or hpp <= 0:
                break
            x = [p - (hqq * gp - hpq * gq) / det, q - (hpp * gq - hpq * gp) / det]
        new = dfun(*x)
        best = min(best, new)
        if abs(new - fl) < D(10) ** -40:
            break
        fl = new
    return best


def golden(f, lo, hi):
    g = (math.sqrt(5) - 1) / 2
    for _ in range(80):
        m1, m2 = hi - g * (hi - lo), lo + g * (hi - lo)
        if f(m1) <= f(m2):
            hi = m2
        else:
            lo = m1
    return (lo + hi) / 2


def fixed(v):
    return f"{v.quantize(D(10) ** -14):f}\n" if v < D(10) ** 30 else f"{float(v):.14f}\n"


def tolerance(text, token):
    rr, h, A, B = read(Reader(text))
    if not all(on_surface(rr, h, *P, tol=1e-6 + 1e-12 * max(rr, h)) for P in (A, B)):
        return 10**300  # a point the input's tolerance admits off the surface: no exact length
    e = abs(float(token))
    # The radicand d^2 + rho^2 - 2 d rho cos(...) carries an error of a few units of d^2, so a
    # length L comes out with a relative error of about 2^-52 (d / L)^2.
    d = math.hypot(rr, h)
    # The task's searches stop at 1e-10 in angle: where the best rim point is a corner of the
    # path's length (a base point on the rim), the length it finds is off by up to about 1e-10 r.
    return e * (1e-12 + min(1e-13 * min(d / max(e, 1e-300), 1e6) ** 2, 1e-3)) + 1e-9 * rr


def same(expected, actual, text):
    """The suite's own solver: the reference's layout, the length within tolerance."""
    shape = lambda s: re.sub(r"-?\d+", "0", s)
    return (
        shape(expected) == shape(actual)
        and compare(expected, actual, SimpleNamespace(tolerance=tolerance), text) is None
    )
