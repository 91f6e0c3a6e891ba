"""Model of stripe_paint_count: the fewest strokes (one paints a whole row or a whole column
black) that turn a white 8x8 board into the given one.

Reference: try every set of row strokes (256 of them); a black square outside the chosen rows
needs its column painted, so those columns are forced; keep the sets whose strokes paint exactly
the given board, and answer the fewest strokes among them.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    board = [r.word("row", "WB", 8, 8) for _ in range(8)]
    for i in range(8):
        for j in range(8):
            r.require(
                board[i][j] == "W"
                or board[i] == "B" * 8
                or all(board[k][j] == "B" for k in range(8)),
                "a black square no stroke could paint",
            )
    r.end()
    return board


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    pr, pc = rng.choice([0, 0.1, 0.3, 0.6, 0.9, 1]), rng.choice([0, 0.1, 0.3, 0.6, 0.9, 1])
    rows = [rng.random() < pr for _ in range(8)]
    cols = [rng.random() < pc for _ in range(8)]
    board = ["".join("B" if rows[i] or cols[j] else "W" for j in range(8)) for i in range(8)]
    return "\n".join(board) + rng.choice(["\n", "", " "])


def reference(text):
    board = read(Reader(text))
    best = None
    for mask in range(256):
        rows = [i for i in range(8) if mask >> i & 1]
        cols = {j for i in range(8) for j in range(8) if board[i][j] == "B" and i not in rows}
        painted = [
            "".join("B" if i in rows or j in cols else "W" for j in range(8)) for i in range(8)
        ]
        if painted == board:
            strokes = len(rows) + len(cols)
            best = strokes if best is None else min(best, strokes)
    return str(best)


def small_space():
    """Every board painted by at most two rows and at most two columns."""
    few = [c for k in range(3) for c in itertools.combinations(range(8), k)]
    for rows in few:
        for cols in few:
            yield "".join(
                "".join("B" if i in rows or j in cols else "W" for j in range(8)) + "\n"
                for i in range(8)
            )
