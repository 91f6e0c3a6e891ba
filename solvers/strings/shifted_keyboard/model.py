"""Model of shifted_keyboard: a message typed with both hands moved one key to the side, restored:
with 'R' each typed key stands for its left neighbour, with 'L' for its right neighbour, the three
rows qwertyuiop, asdfghjkl; and zxcvbnm,./ taken as one sequence; the right neighbour of '/' is
the zero byte that follows the sequence.

Reference: the neighbour looked up in the sequence of 30 keys followed by a zero byte.
"""
import itertools

from suite.model_kit import Reader

KEYS = "qwertyuiopasdfghjkl;zxcvbnm,./"


def read(r):
    direction = r.char("direction", "LR")
    message = r.word("message", KEYS if direction == "L" else KEYS[1:], 1, 100)
    r.end()
    return direction, message


def validate(text):
    return Reader.check(text, read)


def reference(text):
    direction, message = read(Reader(text))
    line = KEYS + "\0"
    step = -1 if direction == "R" else 1
    return "".join(line[KEYS.index(c) + step] for c in message)


def generate(rng, size):
    direction = rng.choice("LR")
    keys = KEYS if direction == "L" else KEYS[1:]
    pool = rng.choice([keys, "/p;a", "wz,.", keys[:5]])
    pool = "".join(c for c in pool if c in keys) or keys
    n = 100 if size == "max" else rng.choice([1, 2, 5, rng.randint(1, 15)])
    return (
        rng.choice(["", " ", "\n"])
        + direction
        + rng.choice([" ", "\n"])
        + "".join(rng.choice(pool) for _ in range(n))
        + "\n"
    )


def small_space():
    """Every message of one or two keys, in both directions."""
    for direction in "LR":
        keys = KEYS if direction == "L" else KEYS[1:]
        for length in (1, 2):
            for w in itertools.product(keys, repeat=length):
                yield f"{direction}\n" + "".join(w) + "\n"
