"""Model of password_decoder: the eight digits of an 80-character binary text, each group of ten
characters decoded by the code of a digit; a group equal to no code of 1 .. 9 reads as 0, and
where several digits share a code the largest of them is read.

Reference: for each group, the digits 1 .. 9 whose code equals it, the largest taken, else 0.
"""
from suite.model_kit import Reader


def read(r):
    text = r.word("text", "01", 80, 80)
    codes = [r.word("code", "01", 10, 10) for _ in range(10)]
    r.end()
    return text, codes


def validate(text):
    return Reader.check(text, read)


def reference(text):
    encoded, codes = read(Reader(text))
    digits = ""
    for j in range(8):
        group = encoded[10 * j : 10 * j + 10]
        matching = [d for d in range(1, 10) if codes[d] == group]
        digits += str(max(matching)) if matching else "0"
    return digits


def generate(rng, size):
    pool = [format(rng.getrandbits(10), "010b") for _ in range(rng.choice([1, 2, 3, 10, 12]))]
    pool += ["0" * 10, "1" * 10]
    codes = [rng.choice(pool) for _ in range(10)]
    if rng.random() < 0.5:  # distinct codes, as a real code book has
        codes = rng.sample(sorted({format(v, "010b") for v in range(1024)}), 10)
    groups = [rng.choice(codes + pool) for _ in range(8)]
    sep = rng.choice(["\n", " ", "\n\n"])
    return "".join(groups) + "\n" + sep.join(codes) + "\n"
