"""Model of one_cell_square_test: can repainting at most one cell of a 4x4 grid of '.' and '#'
give a 2x2 square of a single colour?

Reference: try the grid as it is and with each of its 16 cells repainted, and look for a
single-coloured 2x2 square in each.
"""
from suite.model_kit import Reader


def read(r):
    rows = []
    for i in range(4):
        rows.append([r.char("cell", ".#", skip=False) for _ in range(4)])
        if i < 3:
            r.char("line break", "\n", skip=False)
    r.end()
    return rows


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    p = rng.choice([0, 0.5, 0.5, 1, 0.2, 0.8])
    rows = ["".join("#" if rng.random() < p else "." for _ in range(4)) for _ in range(4)]
    if rng.random() < 0.3:
        rows = [".#.#", "#.#.", ".#.#", "#.#."] if rng.random() < 0.5 else [".#.#"] * 4
        i, j = rng.randint(0, 3), rng.randint(0, 3)
        if rng.random() < 0.6:
            rows[i] = rows[i][:j] + ("#" if rows[i][j] == "." else ".") + rows[i][j + 1 :]
    return "\n".join(rows) + rng.choice(["\n", "", "\r\n", "\nxyz"])


def has_square(g):
    return any(
        g[i][j] == g[i][j + 1] == g[i + 1][j] == g[i + 1][j + 1] for i in range(3) for j in range(3)
    )


def reference(text):
    grid = read(Reader(text))
    options = [grid]
    for i in range(4):
        for j in range(4):
            g = [row[:] for row in grid]
            g[i][j] = "#" if g[i][j] == "." else "."
            options.append(g)
    return "YES\n" if any(has_square(g) for g in options) else "NO\n"


def small_space():
    """Every grid on which no repaint makes a square (each 2 x 2 square holds two '#'), and every
    grid one cell away from one of them: the edge between the two answers."""

    def text(bits):
        cells = "".join("#" if bits >> i & 1 else "." for i in range(16))
        return "".join(cells[4 * r : 4 * r + 4] + "\n" for r in range(4))

    def balanced(bits):
        return all(
            sum(bits >> (4 * r + c) & 1 for r in (i, i + 1) for c in (j, j + 1)) == 2
            for i in range(3)
            for j in range(3)
        )

    edge = set()
    for bits in range(1 << 16):
        if balanced(bits):
            edge.add(bits)
            edge.update(bits ^ (1 << i) for i in range(16))
    for bits in sorted(edge):
        yield text(bits)
