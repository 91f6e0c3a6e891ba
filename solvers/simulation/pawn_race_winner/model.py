"""Model of pawn_race_winner: player A moves white pawns up and moves first, player B moves black
pawns down, one square a turn onto an empty square; who first reaches the far row?

Reference: a full game-tree search over 8x8 boards is out of reach, so the reference takes the
race pawn by pawn: pawns never leave their columns, so a pawn with only empty squares between it
and its far row can never be blocked and needs exactly that many moves, while a pawn with any
piece in its way never arrives. A wins when its fastest such pawn needs no more moves than B's,
since A moves first (and when neither side has one).
"""
from suite.model_kit import Reader


def read(r):
    rows = [r.word("row", "WB.", 8, 8) for _ in range(8)]
    r.require("W" not in rows[0], "a white pawn in the top row")
    r.require("B" not in rows[7], "a black pawn in the bottom row")
    r.end()
    return rows


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    pw, pb = rng.choice([0.02, 0.1, 0.3]), rng.choice([0.02, 0.1, 0.3])
    rows = []
    for i in range(8):
        row = ""
        for _ in range(8):
            c = rng.random()
            row += "W" if c < pw and i > 0 else "B" if c > 1 - pb and i < 7 else "."
        rows.append(row)
    return "\n".join(rows) + rng.choice(["\n", ""])


def reference(text):
    rows = read(Reader(text))
    never = 100
    a = b = never
    for r in range(8):
        for c in range(8):
            column = [rows[k][c] for k in range(8)]
            if rows[r][c] == "W" and all(x == "." for x in column[:r]):
                a = min(a, r)
            if rows[r][c] == "B" and all(x == "." for x in column[r + 1 :]):
                b = min(b, 7 - r)
    return "A\n" if a <= b else "B\n"


def small_space():
    """Every board with one white and one black pawn."""
    for w in range(8, 64):
        for b in range(56):
            if w != b:
                cells = ["."] * 64
                cells[w], cells[b] = "W", "B"
                yield "".join("".join(cells[8 * r : 8 * r + 8]) + "\n" for r in range(8))
