"""Model of rook_knight_safe_squares: on how many empty squares can a second knight stand so that
no two of rook, knight and new knight attack each other?

Reference: put the new knight on each of the 64 squares in turn and test every pair of pieces:
the rook attacks along its row and column, a knight attacks the eight squares a knight's move away.
"""
from suite.model_kit import Reader

JUMPS = [(1, 2), (2, 1), (-1, 2), (-2, 1), (1, -2), (2, -1), (-1, -2), (-2, -1)]


def square(r, name):
    w = r.word(name, "abcdefgh12345678", 2, 2)
    r.require(w[0] in "abcdefgh" and w[1] in "12345678", f"{name} is not a square")
    return ord(w[0]) - ord("a"), int(w[1]) - 1


def knight_hits(a, b):
    return (b[0] - a[0], b[1] - a[1]) in JUMPS


def rook_hits(a, b):
    return a != b and (a[0] == b[0] or a[1] == b[1])


def read(r):
    rook = square(r, "rook")
    knight = square(r, "knight")
    r.require(
        rook != knight and not rook_hits(rook, knight) and not knight_hits(knight, rook),
        "the rook and the knight attack each other",
    )
    r.end()
    return rook, knight


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        sq = lambda: rng.choice("abcdefgh"[:1] + "abcdefgh" + "h") + rng.choice(
            "1" + "12345678" + "8"
        )
        text = sq() + rng.choice(["\n", " ", "\r\n\t"]) + sq() + rng.choice(["\n", ""])
        if validate(text) is None:
            return text


def reference(text):
    rook, knight = read(Reader(text))
    count = 0
    for a in range(8):
        for b in range(8):
            new = (a, b)
            if new in (rook, knight):
                continue
            if (
                rook_hits(rook, new)
                or knight_hits(new, rook)
                or knight_hits(new, knight)
                or knight_hits(knight, new)
            ):
                continue
            count += 1
    return f"{count}\n"


def small_space():
    """Every placement of the two pieces that do not attack each other."""
    squares = [c + r for c in "abcdefgh" for r in "12345678"]
    for rook in squares:
        for knight in squares:
            text = f"{rook}\n{knight}\n"
            if validate(text) is None:
                yield text
