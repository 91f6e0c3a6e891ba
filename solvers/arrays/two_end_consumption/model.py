"""Model of two_end_consumption: two consumers eat a row of pieces from opposite ends at the
same speed; a piece both would start at the same moment goes to the left one. How many pieces
does each get?

Reference: a clock simulation: at each moment a consumer finishes a piece, a consumer that is
free (the left one first) takes the next piece from its end, if any remains; the clock then jumps
to the next moment one of them finishes.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def eat(t):
    """The clock simulation: (pieces of the left consumer, its total time, the right's total)."""
    n = len(t)
    lo, hi = 0, n - 1  # the pieces still in the row
    free_l = free_r = 0  # the moments each consumer is done with its current piece
    got_l = total_l = total_r = 0
    clock = 0
    while lo <= hi:
        if free_l <= clock:  # the left one first: it wins a piece both would start now
            free_l = clock + t[lo]
            total_l += t[lo]
            lo += 1
            got_l += 1
        if free_r <= clock and lo <= hi:
            free_r = clock + t[hi]
            total_r += t[hi]
            hi -= 1
        clock = min(free_l, free_r)  # both are busy past the clock: jump to the next finish
    return got_l, total_l, total_r


def read(r):
    n = r.int("n", 1, 100000)
    t = [r.int("t[i]", 1, INT_MAX) for _ in range(n)]
    _, total_l, total_r = eat(t)
    r.require(total_l <= INT_MAX and total_r <= INT_MAX, "a consumer's total exceeds 2^31-1")
    r.end()
    return n, t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 100000
        kind = rng.randrange(3)
        if kind == 0:
            t = [1] * n
        elif kind == 1:
            n = 20000
            t = [rng.randint(1, 100000) for _ in range(n)]
        else:
            n = rng.choice([1, 2])
            t = [INT_MAX] * n
        return f"{n}\n{' '.join(map(str, t))}\n"
    n = rng.choice([1, 1, 2, 3, 3, 4, rng.randint(1, 10), rng.randint(1, 30)])
    hi = rng.choice([1, 2, 3, 9, 30])
    t = [rng.randint(1, hi) for _ in range(n)]
    if rng.random() < 0.1:
        t = [INT_MAX] + [1] * (n - 1)
    return f"{n}\n{' '.join(map(str, t))}\n"


def reference(text):
    n, t = read(Reader(text))
    got_l = eat(t)[0]
    return f"{got_l} {n - got_l}\n"


def small_space():
    """Every row of 1 to 5 pieces taking 1..3 time units."""
    for n in range(1, 6):
        for t in itertools.product(range(1, 4), repeat=n):
            yield f"{n}\n{' '.join(map(str, t))}\n"
