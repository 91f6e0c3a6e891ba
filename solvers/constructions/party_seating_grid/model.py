"""Model of party_seating_grid: seat members 1..n in an a x b hall so that no two members of one
party (odd numbers, even numbers) are left/right or front/back neighbours; -1 when a*b < n.

Reference: walk the seats in snake order (even rows left to right, odd rows right to left) and
hand out 1, 2, 3, ... until n. check() verifies by meaning: every member seated exactly once,
other seats 0, and no two neighbouring occupied seats of the same parity.
"""
from model_kit import Reader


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


def check(text, output):
    n, a, b = read(Reader(text))
    if a * b < n:
        return None if output == "-1" else "a hall too small must give -1"
    lines = output.split("\n")
    if lines[-1] != "" or len(lines) != a + 1:
        return "not a lines each ending with a newline"
    hall = []
    for line in lines[:-1]:
        if not line.endswith(" ") or len(line[:-1].split(" ")) != b:
            return "a row is not b values each followed by a blank"
        hall.append([int(v) for v in line[:-1].split(" ")])
    seated = sorted(v for row in hall for v in row if v != 0)
    if seated != list(range(1, n + 1)):
        return "members 1..n are not each seated once"
    for r in range(a):
        for c in range(b):
            for rr, cc in ((r + 1, c), (r, c + 1)):
                if rr < a and cc < b and hall[r][c] and hall[rr][cc] \
                        and hall[r][c] % 2 == hall[rr][cc] % 2:
                    return f"same party side by side at ({r},{c}) and ({rr},{cc})"
    return None
