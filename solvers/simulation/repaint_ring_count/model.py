"""Model of repaint_ring_count: on an n x m chessboard with a black top-left square, black squares
are all painted at minute 0 and a black square is painted again at minute i when its four diagonal
neighbours were all painted at minute i - 1; how many squares are painted exactly x times?

Reference: on boards up to 14 x 14, run the repainting minute by minute and count. Larger boards
(sides up to 2^32 - 1) are counted without the process: the squares painted exactly x times form
the border of the rectangle left after removing x - 1 rings, whose top-left square is black again,
and an r x c rectangle with a black top-left square holds ceil(r * c / 2) black squares, so the
border holds that count less the count of the rectangle inside it.
"""
import itertools

from suite.model_kit import Reader

U32 = 2**32 - 1


def read(r):
    n = r.int("n", 0, U32)
    m = r.int("m", 0, U32)
    x = r.int("x", 0, U32)
    r.end()
    return n, m, x


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([U32, U32 - 1, rng.randint(0, U32)])
        m = rng.choice([U32, U32 - 1, rng.randint(0, U32)])
        x = rng.choice([1, 2, U32, min(n, m) // 2, min(n, m) // 2 + 1, rng.randint(0, U32)])
    elif rng.random() < 0.8:
        n, m = rng.randint(0, 14), rng.randint(0, 14)
        x = rng.choice(
            [
                0,
                1,
                2,
                3,
                rng.randint(0, 9),
                (min(n, m) + 1) // 2,
                (min(n, m) + 1) // 2 + 1,
                U32,
                2**31 + 1,
            ]
        )
    else:
        n, m = rng.randint(0, 10**6), rng.choice([rng.randint(0, 10**6), rng.randint(0, 20)])
        x = rng.choice(
            [1, 2, rng.randint(0, 10**6), (min(n, m) + 1) // 2, (min(n, m) + 1) // 2 + 1]
        )
    return f"{n} {m}\n{x}\n"


def black_count(r, c):
    return (r * c + 1) // 2 if r > 0 and c > 0 else 0


def reference(text):
    n, m, x = read(Reader(text))
    if n <= 14 and m <= 14:
        black = [(i, j) for i in range(n) for j in range(m) if (i + j) % 2 == 0]
        times = {sq: 1 for sq in black}
        painted = set(black)
        while painted:
            painted = {
                (i, j)
                for (i, j) in black
                if all((i + di, j + dj) in painted for di in (-1, 1) for dj in (-1, 1))
            }
            for sq in painted:
                times[sq] += 1
        return f"{sum(1 for t in times.values() if t == x)}\n"
    if x == 0:
        return "0\n"
    r, c = n - 2 * (x - 1), m - 2 * (x - 1)
    if r <= 0 or c <= 0:
        return "0\n"
    return f"{black_count(r, c) - black_count(r - 2, c - 2)}\n"


def small_space():
    """Every board of at most 11 x 11 and x up to 11."""
    for n, m, x in itertools.product(range(12), repeat=3):
        yield f"{n} {m}\n{x}\n"
