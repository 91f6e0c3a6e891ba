"""Model of noughts_crosses_verdict: could a 3x3 noughts-and-crosses board arise in a legal game,
and if so, who won, is it a draw, or whose move is it?

Reference: play out every legal game from the empty board (crosses first, alternating, the game
stopping at a completed line or a full board), collect every board reached, and judge the input
board by whether it is among them and by what it shows. The letter 'O' is an empty cell.
"""
import itertools

from suite.model_kit import Reader

CELLS = ".X0O"
LINES = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6)]


def read(r):
    board = []
    for row in range(3):
        for col in range(3):
            board.append(r.char("cell", CELLS, skip=False))
        r.skip_white()
    r.end()
    return "".join("." if c == "O" else c for c in board)


def validate(text):
    return Reader.check(text, read)


def has_line(board, mark):
    return any(all(board[i] == mark for i in line) for line in LINES)


def legal_boards():
    seen = set()
    stack = ["." * 9]
    while stack:
        b = stack.pop()
        if b in seen:
            continue
        seen.add(b)
        if has_line(b, "X") or has_line(b, "0") or "." not in b:
            continue
        mark = "X" if b.count("X") == b.count("0") else "0"
        for i in range(9):
            if b[i] == ".":
                stack.append(b[:i] + mark + b[i + 1 :])
    return seen


LEGAL = legal_boards()


def flaws(b):
    """The faults the task names that a board has: too many noughts, too many crosses, both
    marks holding a line, a line of crosses with as many noughts, a line of noughts with a cross
    more."""
    x, o = b.count("X"), b.count("0")
    wx, wo = has_line(b, "X"), has_line(b, "0")
    named = [
        ("noughts ahead", x < o),
        ("crosses two ahead", x > o + 1),
        ("both lines", wx and wo),
        ("crosses' line, even counts", wx and x == o),
        ("noughts' line, a cross ahead", wo and x > o),
    ]
    return [name for name, holds in named if holds]


def one_flaw_boards():
    """Boards with exactly one of the named faults, by the fault."""
    out = {}
    for cells in itertools.product(".X0", repeat=9):
        b = "".join(cells)
        found = flaws(b)
        if len(found) == 1:
            out.setdefault(found[0], []).append(b)
    return out


ONE_FLAW = one_flaw_boards()


def generate(rng, size):
    pick = rng.random()
    if pick < 0.25:
        board = list(rng.choice(ONE_FLAW[rng.choice(sorted(ONE_FLAW))]))
    elif pick < 0.6:
        board = list(rng.choice(sorted(LEGAL)))
    else:
        weights = rng.choice([(1, 1, 1), (1, 3, 2), (3, 1, 1), (0, 1, 1)])
        board = rng.choices(".X0", weights=weights, k=9)
    if rng.random() < 0.1:
        board = ["O" if c == "." and rng.random() < 0.5 else c for c in board]
    seps = rng.choice(
        [["\n"] * 3, ["\n", "\n", ""], ["", "", ""], [" \n", "\r\n", "\t"], ["\n\n", "\n", "\n"]]
    )
    text = ""
    for row in range(3):
        text += "".join(board[3 * row : 3 * row + 3]) + seps[row]
    return text


def reference(text):
    b = read(Reader(text))
    if b not in LEGAL:
        return "illegal\n"
    if has_line(b, "X"):
        return "the first player won\n"
    if has_line(b, "0"):
        return "the second player won\n"
    if "." not in b:
        return "draw\n"
    return "first\n" if b.count("X") == b.count("0") else "second\n"


def small_space():
    """Every board of at most three marks, and every board whose crosses lead the noughts by 0
    or 1 (the counts a game can reach)."""
    for cells in itertools.product(".X0", repeat=9):
        x, o = cells.count("X"), cells.count("0")
        if x + o <= 3 or x - o in (0, 1):
            yield "".join("".join(cells[3 * r : 3 * r + 3]) + "\n" for r in range(3))
