"""Model of abacus_rods: a non-negative integer drawn on an abacus, one rod per decimal digit,
least significant digit first.

Reference: the decimal string of n read backwards; each digit d is drawn as its rod: upper bead
against the bar when d >= 5, then d mod 5 lower beads at the bar, the gap, and the rest.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 0, INT_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([INT_MAX, 1999999999, 2000000000, 1000000000])}\n"
    n = rng.choice(
        [
            0,
            5,
            9,
            10,
            rng.randint(0, 99),
            rng.randint(0, 10 ** rng.randint(1, 9)),
            int("".join(rng.choice("0590") for _ in range(rng.randint(1, 9)))),
        ]
    )
    return f"{n}\n"


def reference(text):
    n = read(Reader(text))
    lines = []
    for ch in reversed(str(n)):
        d = int(ch)
        upper = "-O|" if d >= 5 else "O-|"
        lower = ["O"] * 4
        lower.insert(d % 5, "-")
        lines.append(upper + "".join(lower) + "\n")
    return "".join(lines)


def small_space():
    """The numbers 0..1999."""
    return [f"{n}\n" for n in range(2000)]
