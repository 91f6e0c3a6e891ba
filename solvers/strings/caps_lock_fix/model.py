"""Model of caps_lock_fix: a word typed with caps lock on by mistake (no small letter at all, or
only its first letter small) has the case of every letter inverted; any other word is unchanged.

Reference: test the two shapes directly and swap the case of every letter.
"""
import itertools
import string

from suite.model_kit import Reader


def read(r):
    word = r.word("word", string.ascii_letters, 1, 100)
    r.end()
    return word


def validate(text):
    return Reader.check(text, read)


def reference(text):
    word = read(Reader(text))
    if word.isupper() or (word[0].islower() and (len(word) == 1 or word[1:].isupper())):
        return word.swapcase()
    return word


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 1, 2, 3, 4, rng.randint(1, 12)])
    shape = rng.choice(["upper", "first", "lower", "mixed", "one"])
    up = [rng.choice(string.ascii_uppercase) for _ in range(n)]
    if shape == "upper":
        word = up
    elif shape == "first":
        word = [up[0].lower()] + up[1:]
    elif shape == "lower":
        word = [c.lower() for c in up]
    elif shape == "one":  # one small letter somewhere
        word = list(up)
        i = rng.randrange(n)
        word[i] = word[i].lower()
    else:
        word = [rng.choice([c, c.lower()]) for c in up]
    return "".join(word) + "\n"


def small_space():
    """Every word of 1 to 5 characters over 'aAzZ'."""
    for length in range(1, 6):
        for w in itertools.product("aAzZ", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
