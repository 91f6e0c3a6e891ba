"""Model of ring_cut_contours: of the four boundary circles of two black rings, how many are
contours of their union (the colour changes across them along their whole length).

Reference: exact fractions of the decimal input. Rings with different centres: a circle of
radius rho of one ring counts when, against the other ring (r, R), it lies outside its outer
circle (d >= rho + R), inside its hole (d + rho <= r) or encloses it (rho >= d + R); each
comparison is made on squares, so the distance d = sqrt(.) is never rounded. Concentric rings:
the colour is looked at just inside and just outside every distinct radius (at the middles
between neighbouring radii), black when strictly inside either ring.
Generated coordinates and radii are integers or halves up to 1000, where the solver's binary64
distance decides touching circles exactly as the exact one does.
"""
from fractions import Fraction
from itertools import product

from suite.model_kit import Reader


def read(r):
    rings = []
    for i in range(2):
        vals = []
        for name in ("x", "y", "r", "R"):
            v = r.real(name, exact=True)
            r.require(isinstance(v, Fraction), f"{name} is not finite")
            vals.append(v)
        r.require(0 < float(vals[2]) < float(vals[3]), "not 0 < r < R")
        rings.append(vals)
    r.end()
    return rings


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    def num(top):
        v = rng.randint(-top, top)
        return Fraction(v, rng.choice([1, 1, 2]))

    top = rng.choice([3, 10, 1000])
    x1, y1 = num(top), num(top)
    shape = rng.random()
    if shape < 0.3:
        x2, y2 = x1, y1
    elif shape < 0.6:  # a Pythagorean offset: exact distances, touching circles are likely
        a, b, c = rng.choice([(3, 4, 5), (0, 1, 1), (6, 8, 10), (5, 12, 13), (0, 0, 0)])
        k = rng.randint(1, 3)
        x2, y2 = x1 + a * k, y1 + b * k
    else:
        x2, y2 = num(top), num(top)

    def radii():
        r = rng.randint(1, 2 * top)
        return Fraction(r, rng.choice([1, 2])), Fraction(
            r + rng.randint(1, 2 * top), rng.choice([1, 2])
        )

    (r1, R1), (r2, R2) = radii(), radii()
    if r1 >= R1:
        r1, R1 = R1 / 2, r1
    if r2 >= R2:
        r2, R2 = R2 / 2, r2
    if rng.random() < 0.2:
        r2, R2 = r1, R1
    text = lambda v: str(v.numerator) if v.denominator == 1 else f"{float(v):g}"
    return (
        " ".join(map(text, (x1, y1, r1, R1))) + "\n" + " ".join(map(text, (x2, y2, r2, R2))) + "\n"
    )


def reference(text):
    (x1, y1, r1, R1), (x2, y2, r2, R2) = read(Reader(text))
    d2 = (x2 - x1) ** 2 + (y2 - y1) ** 2
    if d2 > 0:

        def counts(rho, r, R):
            outside = d2 >= (rho + R) ** 2
            in_hole = r - rho >= 0 and d2 <= (r - rho) ** 2
            encloses = rho - R >= 0 and (rho - R) ** 2 >= d2
            return outside or in_hole or encloses

        total = counts(r1, r2, R2) + counts(R1, r2, R2) + counts(r2, r1, R1) + counts(R2, r1, R1)
        return f"{total}\n"
    radii = sorted({r1, R1, r2, R2})
    black = lambda rho: r1 < rho < R1 or r2 < rho < R2
    probes = [radii[0] / 2] + [(a + b) / 2 for a, b in zip(radii, radii[1:])] + [radii[-1] + 1]
    total = sum(black(probes[i]) != black(probes[i + 1]) for i in range(len(radii)))
    return f"{total}\n"


def small_space():
    """The first ring at the origin, the second centred at 0..3 on the x axis or at (1, 1),
    radii 0 < r < R <= 4 for both."""
    radii = [(r, R) for R in range(1, 5) for r in range(1, R)]
    for (r1, R1), (x, y), (r2, R2) in product(
        radii, [(0, 0), (1, 0), (2, 0), (3, 0), (1, 1)], radii
    ):
        yield f"0 0 {r1} {R1}\n{x} {y} {r2} {R2}\n"
