"""Model of odd_choice_out: the answer to a four-choice question picked by the lengths of the
descriptions alone: the single choice whose description is at most half as long as every other or
at least twice as long as every other, else C.

Reference: each choice compared with the three others, exactly as "great" is defined.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    lengths = []
    for letter in "ABCD":
        line = r.line(f"choice {letter}", None, 2)
        r.require(line[:2] == letter + ".", f"line {letter} does not start with '{letter}.'")
        lengths.append(len(line) - 2)
    r.end()
    return lengths


def validate(text):
    return Reader.check(text, read)


def reference(text):
    lengths = read(Reader(text))
    great = []
    for i, x in enumerate(lengths):
        others = [y for j, y in enumerate(lengths) if j != i]
        if all(2 * x <= y for y in others) or all(x >= 2 * y for y in others):
            great.append("ABCD"[i])
    return (great[0] if len(great) == 1 else "C") + "\n"


def generate(rng, size):
    top = 1000 if size == "max" else 12
    base = rng.randint(0, top // 2)
    lengths = [
        rng.choice([base, 2 * base, base // 2, rng.randint(0, top), 0, top]) for _ in range(4)
    ]
    lines = [
        c + "." + "".join(rng.choice("ab c_.,?\t") for _ in range(k))
        for c, k in zip("ABCD", lengths)
    ]
    return "\n".join(lines) + rng.choice(["\n", "", "\nE.more\n"])


def small_space():
    """Every question whose descriptions have at most five characters."""
    for lengths in itertools.product(range(6), repeat=4):
        yield "".join(f"{c}." + "x" * n + "\n" for c, n in zip("ABCD", lengths))
