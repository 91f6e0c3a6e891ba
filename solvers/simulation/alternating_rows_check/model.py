"""Model of alternating_rows_check: can cyclic shifts of single rows turn an 8x8 board of 'W' and
'B' into a chessboard with a white top-left cell?

Reference: rows move independently, so try all eight cyclic shifts of each row against the row the
chessboard needs there (WBWBWBWB on even rows, BWBWBWBW on odd ones).
"""
import itertools

from suite.model_kit import Reader


def read(r):
    cells = [r.char("cell", "WB") for _ in range(64)]
    r.end()
    return ["".join(cells[8 * i : 8 * i + 8]) for i in range(8)]


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if rng.random() < 0.3:
        # every row alternating but one, whose only equal neighbours stand at columns j, j + 1
        rows = [rng.choice(["WBWBWBWB", "BWBWBWBW"]) for _ in range(8)]
        i, j = rng.randrange(8), rng.randrange(7)
        rows[i] = rows[i][: j + 1] + ("WBWBWBWB" if rows[i][j] == "W" else "BWBWBWBW")[: 7 - j]
        return "\n".join(rows) + "\n"
    rows = []
    for _ in range(8):
        kind = rng.random()
        if kind < 0.75:
            row = rng.choice(["WBWBWBWB", "BWBWBWBW"])
            if rng.random() < 0.1:
                j = rng.randint(0, 7)
                row = row[:j] + "WB"[row[j] == "W"] + row[j + 1 :]
        else:
            row = "".join(rng.choice("WB") for _ in range(8))
        rows.append(row)
    sep = rng.choice(["", " "])
    return rng.choice(["\n", "\r\n", ""]).join(sep.join(row) for row in rows) + rng.choice(
        ["\n", ""]
    )


def reference(text):
    rows = read(Reader(text))
    for i, row in enumerate(rows):
        want = "WBWBWBWB" if i % 2 == 0 else "BWBWBWBW"
        if not any(row[k:] + row[:k] == want for k in range(8)):
            return "NO\n"
    return "YES\n"


def small_space():
    """Every pattern of one row, in each of the eight rows, the other rows alternating."""
    plain = "WBWBWBWB"
    for i in range(8):
        for row in itertools.product("WB", repeat=8):
            rows = [plain] * 8
            rows[i] = "".join(row)
            if i == 0 or rows[i] != plain:
                yield "\n".join(rows) + "\n"
