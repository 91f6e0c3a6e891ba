"""Model of light_switch_off_order: n lights are on; pressing button b turns off every light with
number >= b that is still on; which button turned off each light?

Reference: for each press, look at every light from b to n and turn off those still on.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 100)
    m = r.int("m", 1, 100)
    presses = [r.int("b", 1, n) for _ in range(m)]
    r.require(1 in presses, "button 1 is never pressed")
    r.end()
    return n, presses


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 5, rng.randint(1, 100)])
    m = 100 if size == "max" else rng.choice([1, 2, 4, rng.randint(1, 100)])
    presses = [rng.choice([1, n, rng.randint(1, n)]) for _ in range(m)]
    if 1 not in presses:
        presses[rng.randint(0, m - 1)] = 1
    return f"{n} {m}\n" + " ".join(map(str, presses)) + "\n"


def reference(text):
    n, presses = read(Reader(text))
    off_by = [None] * (n + 1)
    for b in presses:
        for light in range(b, n + 1):
            if off_by[light] is None:
                off_by[light] = b
    return "".join(f"{off_by[k]} " for k in range(1, n + 1))


def small_space():
    """Every run of at most four presses on at most four lights."""
    for n in range(1, 5):
        for m in range(1, 5):
            for presses in itertools.product(range(1, n + 1), repeat=m):
                if 1 in presses:
                    yield f"{n} {m}\n" + " ".join(map(str, presses)) + "\n"
