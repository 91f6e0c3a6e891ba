"""Model of remix_word_restore: the words of a song line from its remix, every run of WUB fillers
between words turned into one blank, fillers before the first word dropped, and a run after the
last word leaving one blank at the end of the line.

Reference: replace each maximal run of WUB (found left to right) by one blank, then drop a blank
at the very start.
"""
import itertools
import re
import string

from suite.model_kit import Reader


def read(r):
    remix = r.word("remix", string.ascii_uppercase, 1, 200)
    r.end()
    return remix


def validate(text):
    return Reader.check(text, read)


def reference(text):
    line = re.sub("(?:WUB)+", " ", read(Reader(text)))
    if line.startswith(" "):
        line = line[1:]
    return line + "\n"


def generate(rng, size):
    pieces = []
    while sum(map(len, pieces)) < (190 if size == "max" else rng.randint(1, 20)):
        pieces.append(
            rng.choice(
                [
                    "WUB",
                    "WUB",
                    "WUBWUB",
                    "W",
                    "U",
                    "B",
                    "WU",
                    "UB",
                    "A",
                    "XYZ",
                    rng.choice(string.ascii_uppercase),
                ]
            )
        )
    remix = "".join(pieces)[:200]
    return remix + "\n"


def small_space():
    """Every word of 1 to 5 characters over 'WUBA'."""
    for length in range(1, 6):
        for w in itertools.product("WUBA", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
