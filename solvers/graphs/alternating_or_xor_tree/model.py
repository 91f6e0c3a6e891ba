"""Model of alternating_or_xor_tree: a sequence of 2^n values reduced to one by pairing neighbours
with OR, then the results with XOR, alternately, printed after each assignment of one element.

Reference: after every assignment the whole sequence is reduced again from the values, pass by
pass, starting with OR.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
UNREACHED = {"m max": "an input of 2147483647 queries"}


def reduce_all(values):
    op_or = True
    while len(values) > 1:
        values = [(a | b) if op_or else (a ^ b) for a, b in zip(values[::2], values[1::2])]
        op_or = not op_or
    return values[0]


def run(r, out):
    n = r.int("n", 0, 17)
    m = r.int("m", 0, INT_MAX)
    values = [r.int("value", 0, INT_MAX) for _ in range(1 << n)]
    for _ in range(m):
        p = r.int("p", 1, 1 << n)
        b = r.int("b", 0, INT_MAX)
        values[p - 1] = b
        out.append(f"{reduce_all(values)}\n")
    r.end()


def read(r):
    run(r, [])


def validate(text):
    return Reader.check(text, read)


def reference(text):
    out = []
    run(Reader(text), out)
    return "".join(out)


def partial(text):
    out = []
    try:
        run(Reader(text), out)
    except Exception:
        pass
    return "".join(out)


def generate(rng, size):
    n = 17 if size == "max" else rng.choice([0, 1, 2, 3, 4])
    m = rng.randint(1, 4) if size == "max" else rng.choice([0, 1, 2, 5, 10])
    top = rng.choice([1, 7, 255, INT_MAX])

    def value():
        return rng.choice([0, top, rng.randint(0, top), INT_MAX])

    values = [value() for _ in range(1 << n)]
    queries = [f"{rng.choice([1, 1 << n, rng.randint(1, 1 << n)])} {value()}" for _ in range(m)]
    return f"{n} {m}\n" + " ".join(map(str, values)) + "\n" + "".join(q + "\n" for q in queries)


def small_space():
    """One assignment to a sequence of 1 or 2 values in 0..3, or of 4 values in 0..1 (b in 0..3)."""
    for n, values in ((0, range(4)), (1, range(4)), (2, range(2))):
        for v in itertools.product(values, repeat=1 << n):
            for p in range(1, (1 << n) + 1):
                for b in range(4):
                    yield f"{n} 1\n{' '.join(map(str, v))}\n{p} {b}\n"
