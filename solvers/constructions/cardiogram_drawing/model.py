"""Model of cardiogram_drawing: the zigzag polyline a1 up, a2 down, a3 up, ... drawn as text.

Reference: walk the polyline by heights; each unit step between heights h and h + 1 (rising or
falling) fills the cell of band h in its column; print the bands from the highest to the lowest
the polyline spans, every row S characters wide.
"""
from itertools import product
from suite.model_kit import Reader

COMPARE = "lines"  # the blanks place the strokes: the drawing is compared line by line


def read(r):
    n = r.int("n", 2, 1000)
    a = [r.int("a[i]", 1, 999) for _ in range(n)]  # n >= 2 leaves at most 999 for one
    r.require(sum(a) <= 1000, "the lengths add up to more than 1000")
    r.end()
    return n, a


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        kind = rng.choice(["tall", "flat", "random"])
        if kind == "tall":
            a = [999, 1] if rng.random() < 0.5 else [1, 999]
        elif kind == "flat":
            a = [1] * 1000
        else:
            a, left = [], 1000
            while left > 0 and len(a) < 1000:
                x = min(left, rng.randint(1, 60))
                a.append(x)
                left -= x
            if len(a) < 2:
                a = [999, 1]
    else:
        n = rng.choice([2, 2, 3, 4, rng.randint(2, 12)])
        hi = rng.choice([1, 3, 10])
        a = [rng.randint(1, hi) for _ in range(n)]
    sep = rng.choice([" ", "\n", "\t "])
    return f"{len(a)}\n{sep.join(map(str, a))}\n"


def reference(text):
    n, a = read(Reader(text))
    h, cells = 0, []  # cells[c] = (band, char)
    for k, length in enumerate(a):
        for _ in range(length):
            if k % 2 == 0:
                cells.append((h, "/"))
                h += 1
            else:
                h -= 1
                cells.append((h, "\\"))
    lo = min(b for b, _ in cells)
    hi = max(b for b, _ in cells)
    rows = []
    for band in range(hi, lo - 1, -1):
        rows.append("".join(ch if b == band else " " for b, ch in cells) + "\n")
    return "".join(rows)


def small_space():
    """Every polyline of at most 10 unit steps (each composition of 2..10 into two or more
    segments)."""
    out = []
    for total in range(2, 11):
        for cuts in product((0, 1), repeat=total - 1):
            lengths, run = [], 1
            for cut in cuts:
                if cut:
                    lengths.append(run)
                    run = 1
                else:
                    run += 1
            lengths.append(run)
            if len(lengths) >= 2:
                out.append(f"{len(lengths)}\n" + " ".join(map(str, lengths)) + "\n")
    return out
