"""Model of party_seating_grid: seat members 1..n in an a x b hall so that no two members of one
party (odd numbers, even numbers) are left/right or front/back neighbours; -1 when a*b < n.

Reference: walk the seats in snake order (even rows left to right, odd rows right to left) and
hand out 1, 2, 3, ... until n. check() verifies by meaning: every member seated exactly once,
other seats 0, and no two neighbouring occupied seats of the same parity. all_answers lists every
seating of small halls.
"""
import re
from itertools import permutations
from math import perm
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 1, 10000)
    a = r.int("a", 1, 100)
    b = r.int("b", 1, 100)
    r.end()
    return n, a, b


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        a, b = rng.choice([(100, 100), (100, 1), (1, 100), (100, 99)])
        n = rng.choice([min(10000, a * b), 10000, 1])
        return f"{n} {a} {b}\n"
    a = rng.choice([1, 2, 3, rng.randint(1, 8)])
    b = rng.choice([1, 2, 3, rng.randint(1, 8)])
    n = max(1, rng.choice([a * b, a * b - 1, a * b + 1, 1, rng.randint(1, a * b + 2)]))
    return f"{n} {a} {b}\n"


def reference(text):
    n, a, b = read(Reader(text))
    if a * b < n:
        return "-1"
    hall = [[0] * b for _ in range(a)]
    order = [(r, c if r % 2 == 0 else b - 1 - c) for r in range(a) for c in range(b)]
    for member, (r, c) in enumerate(order[:n], start=1):
        hall[r][c] = member
    return "".join("".join(f"{v} " for v in row) + "\n" for row in hall)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def apart(hall):
    """None when no two occupied neighbouring seats hold members of one party, else where."""
    a, b = len(hall), len(hall[0])
    for r in range(a):
        for c in range(b):
            for rr, cc in ((r + 1, c), (r, c + 1)):
                if (
                    rr < a
                    and cc < b
                    and hall[r][c]
                    and hall[rr][cc]
                    and hall[r][c] % 2 == hall[rr][cc] % 2
                ):
                    return f"same party side by side at ({r},{c}) and ({rr},{cc})"
    return None


def check(text, output):
    n, a, b = read(Reader(text))
    toks = tokens(output)
    if a * b < n:
        return None if toks == ["-1"] else "a hall too small must give -1"
    v = plain_ints(toks)
    if v is None or len(v) != a * b:
        return f"not {a} rows of {b} seats"
    if sorted(x for x in v if x != 0) != list(range(1, n + 1)):
        return "not members 1..n each seated once and 0 for the empty seats"
    return apart([v[r * b : (r + 1) * b] for r in range(a)])


def all_answers(text, cap=20000):
    """Every seating of a small hall (each placement of the members tried); None beyond cap
    placements."""
    n, a, b = read(Reader(text))
    if a * b < n:
        return {("-1",)}
    if perm(a * b, n) > cap:
        return None
    out = set()
    for seats in permutations(range(a * b), n):
        v = [0] * (a * b)
        for member, seat in enumerate(seats, start=1):
            v[seat] = member
        if apart([v[r * b : (r + 1) * b] for r in range(a)]) is None:
            out.add(tuple(map(str, v)))
    return out


def small_space():
    """Every hall of up to 6 rows and 6 seats a row, with up to one member more than seats."""
    return [f"{n} {a} {b}\n" for a in range(1, 7) for b in range(1, 7) for n in range(1, a * b + 2)]
