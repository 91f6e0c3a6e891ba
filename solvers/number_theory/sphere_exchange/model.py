"""Model of sphere_exchange: holding a, b, c spheres of three colours and needing at least x, y, z,
where two spheres of one colour trade for one of any other, whether the need can be met.

Only what each colour holds beyond its need matters (trading below the need never pays: it must
be bought back at two for one), so the state is the excess e = (a - x, b - y, c - z), a trade
takes 2 from a colour with e >= 2 and adds 1 to another, and the need is met when no e is below 0.
Negative counts, which the input accepts, are taken by the same rule.
Reference: every sequence of trades from e, searched exhaustively, while the excesses are small;
for large ones the spare pairs (e // 2 of each colour with e >= 0) against the total shortfall.
"""
from itertools import product

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    values = [r.int(name, INT_MIN, INT_MAX) for name in ("a", "b", "c", "x", "y", "z")]
    r.end()
    return values


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        values = [
            rng.choice(
                [INT_MAX, INT_MIN, 0, 1, rng.randint(INT_MIN, INT_MAX), rng.randint(0, INT_MAX)]
            )
            for _ in range(6)
        ]
    else:
        values = [
            rng.choice([0, 0, 1, 2, 3, rng.randint(0, 9), rng.randint(-2, 9)]) for _ in range(6)
        ]
    return " ".join(map(str, values[:3])) + "\n" + " ".join(map(str, values[3:])) + "\n"


def reference(text):
    a, b, c, x, y, z = read(Reader(text))
    start = (a - x, b - y, c - z)
    if max(map(abs, start)) > 40:
        spare = sum(e // 2 for e in start if e > 0)
        return "Yes\n" if spare >= sum(-e for e in start if e < 0) else "No\n"
    seen, todo = {start}, [start]
    while todo:
        e = todo.pop()
        if min(e) >= 0:
            return "Yes\n"
        for i in range(3):
            if e[i] >= 2:
                for j in range(3):
                    if j != i:
                        f = list(e)
                        f[i] -= 2
                        f[j] += 1
                        f = tuple(f)
                        if f not in seen:
                            seen.add(f)
                            todo.append(f)
    return "No\n"


def small_space():
    """Spheres held from 0 to 3 and needed from 0 to 2."""
    return (
        f"{a} {b} {c} {x} {y} {z}\n"
        for a, b, c in product(range(4), repeat=3)
        for x, y, z in product(range(3), repeat=3)
    )
