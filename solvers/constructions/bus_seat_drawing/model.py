"""Model of bus_seat_drawing: the 34-seat bus drawn from above with its first k seats taken.

Reference: list the seats in boarding order (columns left to right, each top row down, the third
row having its only seat in the first column), mark the first k as "O", the rest "#", and draw
each row as its cells each followed by ".", between "|" and the row's ending. The boarding
order fixes which seats are taken, so the picture is unique and is compared with the reference.
"""
from suite.model_kit import Reader

LINE = "+------------------------+"
ENDINGS = ["|D|)", "|.|", "..|", "|.|)"]


def read(r):
    k = r.int("k", 0, 34)
    r.end()
    return k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    k = (
        rng.choice([34, 33])
        if size == "max"
        else rng.choice([0, 1, 3, 4, 5, 7, 8, rng.randint(0, 34)])
    )
    return f"{k}\n"


def drawing(k):
    seats = [(r, c) for c in range(11) for r in range(4) if r != 2 or c == 0]
    taken = set(seats[:k])
    rows = []
    for r in range(4):
        cells = "".join(
            ("O" if (r, c) in taken else "#" if (r, c) in seats else ".") + "." for c in range(11)
        )
        rows.append("|" + cells + ENDINGS[r])
    return "\n".join([LINE] + rows + [LINE])


def reference(text):
    return drawing(read(Reader(text)))
