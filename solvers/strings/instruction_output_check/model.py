"""Model of instruction_output_check: does a program of one-character instructions print
anything, that is, does its text hold 'H', 'Q' or '9' (case-sensitive)?

Reference: look for each of the three printing characters in the text.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    program = r.word("program", None, 1, 99)
    r.end()
    return program


def validate(text):
    return Reader.check(text, read)


def reference(text):
    program = read(Reader(text))
    return "YES\n" if any(c in program for c in "HQ9") else "NO\n"


def generate(rng, size):
    n = 99 if size == "max" else rng.choice([1, 1, 2, 3, 5, rng.randint(1, 15)])
    pool = rng.choice(["+hq8", "HQ9+", "+", "abcxyz!?.,+-hq0123456789", "Hq9+hQ"])
    program = [rng.choice(pool) for _ in range(n)]
    return "".join(program) + "\n"


def small_space():
    """Every word of 1 to 4 characters over 'HQ9+hq'."""
    for length in range(1, 5):
        for w in itertools.product("HQ9+hq", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
