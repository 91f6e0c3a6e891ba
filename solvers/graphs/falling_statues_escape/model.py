"""Model of falling_statues_escape: whether a walker gets from the bottom-left to the top-right
corner of an 8x8 board while statues fall: each turn the walker moves to a neighbouring cell or
stays, then every statue falls one row; the walker may not step onto a statue and loses when one
falls onto it. The walker's moves are up, up-right, right, down-right, left, up-left and staying:
never straight down or down-left. (On rare boards a step down would have saved the walker: the
task's walker has no such step, and loses there.)

Reference: a breadth-first search over (row, column, turn), the statues' rows at a turn computed
from their starting rows; after eight turns no statue is left, so a walker alive then has won.
"""
from suite.model_kit import Reader


def read(r):
    return [r.word("row", ".S", 8, 8) for _ in range(8)]


def validate(text):
    return Reader.check(text, read)


MOVES = [(dr, dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1) if (dr, dc) not in ((1, 0), (1, -1))]


def statue(board, row, col, t):
    """Whether a statue is at (row, col) after t falls."""
    return 0 <= row - t < 8 and board[row - t][col] == "S"


def reference(text):
    board = read(Reader(text))
    frontier = {(7, 0)}
    for t in range(9):
        if (0, 7) in frontier or (frontier and t == 8):
            return "WIN\n"
        nxt = set()
        for row, col in frontier:
            for dr, dc in MOVES:
                r, c = row + dr, col + dc
                if (
                    0 <= r < 8
                    and 0 <= c < 8
                    and not statue(board, r, c, t)
                    and not statue(board, r, c, t + 1)
                ):
                    nxt.add((r, c))
        frontier = nxt
    return "WIN\n" if frontier else "LOSE\n"


def generate(rng, size):
    share = rng.choice([0.0, 0.1, 0.2, 0.3, 0.5, 0.7])
    rows = ["".join("S" if rng.random() < share else "." for _ in range(8)) for _ in range(8)]
    if rng.random() < 0.2:
        rows[6] = "S" * 8 if rng.random() < 0.5 else "S" + rows[6][1:]
    if rng.random() < 0.3:  # the walker's own corners stay clear
        rows[7] = "." + rows[7][1:]
        rows[0] = rows[0][:7] + "."
    return "\n".join(rows) + "\n"
