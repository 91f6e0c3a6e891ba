"""Model of material_balance: which side of a chess position has more material, with queen 9,
rook 5, bishop 3, knight 3, pawn 1 and king 0, upper case white and lower case black?

Reference: count each piece letter on the board and weigh the counts.
"""
import itertools

from suite.model_kit import Reader

WEIGHT = {"q": 9, "r": 5, "b": 3, "n": 3, "p": 1, "k": 0}


def read(r):
    rows = [r.word("row", None, 8, 8) for _ in range(8)]
    r.end()
    return "".join(rows)


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    pieces = rng.choice(
        ["........QRBNPKqrbnpk", ".qp", ".QP", "QRBNPKqrbnpk", "..xyzXYZ12#qQ", ".Rrn"]
    )
    rows = ["".join(rng.choice(pieces) for _ in range(8)) for _ in range(8)]
    return "\n".join(rows) + rng.choice(["\n", "", " \n"])


def reference(text):
    board = read(Reader(text))
    white = sum(board.count(p.upper()) * w for p, w in WEIGHT.items())
    black = sum(board.count(p) * w for p, w in WEIGHT.items())
    return "White" if white > black else "Black" if black > white else "Draw"


def small_space():
    """The empty board, each piece alone on each square, and every pair of pieces."""
    pieces = "QRBNPKqrbnpk"
    empty = "." * 64

    def board(cells):
        return "".join(cells[8 * r : 8 * r + 8] + "\n" for r in range(8))

    yield board(empty)
    for square in range(64):
        for p in pieces:
            yield board(empty[:square] + p + empty[square + 1 :])
    for p, q in itertools.product(pieces, repeat=2):
        yield board(p + q + empty[2:])
