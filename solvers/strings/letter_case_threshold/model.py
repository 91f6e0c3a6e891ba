"""Model of letter_case_threshold: a word's letters, those among the first k letters of the
alphabet as capitals and all others small, whatever their case was; other characters dropped.

Reference: each letter of the word looked up by its place in the alphabet (0 for 'a'/'A').
"""
import itertools
import string

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    word = r.word("word", None, 1, 63)
    k = r.int("k", INT_MIN, INT_MAX)
    r.end()
    return word, k


def validate(text):
    return Reader.check(text, read)


def reference(text):
    word, k = read(Reader(text))
    out = ""
    for c in word:
        if c in string.ascii_letters:
            place = string.ascii_lowercase.index(c.lower())
            out += c.upper() if place < k else c.lower()
    return out


def generate(rng, size):
    n = 63 if size == "max" else rng.choice([1, 2, 3, 5, rng.randint(1, 20)])
    pool = rng.choice([string.ascii_letters, "aAzZ", string.ascii_letters + "019_-!", "12"])
    word = "".join(rng.choice(pool) for _ in range(n))
    k = rng.choice(
        [
            INT_MIN,
            INT_MAX,
            0,
            26,
            27,
            -1,
            1,
            25,
            13,
            rng.randint(0, 26),
            rng.randint(INT_MIN, INT_MAX),
        ]
    )
    return f"{word}{rng.choice([' ', chr(10)])}{k}\n"


def small_space():
    """Every word of at most two letters over 'aAzZ', with every k from -1 to 27."""
    for length in (1, 2):
        for w in itertools.product("aAzZ", repeat=length):
            for k in range(-1, 28):
                yield "".join(w) + f"\n{k}\n"
