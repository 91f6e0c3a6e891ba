"""Model of pattern_code_count: how many digit strings without a leading 0 match a pattern of
fixed digits, '?' (any digit) and letters A-J (equal letters equal digits, different letters
different digits).

Reference: try every assignment of distinct digits to the pattern's letters (a letter in the
first place may not get 0); each '?' then takes any of 10 digits, 9 if it stands first.
"""
from itertools import chain, permutations, product

from suite.model_kit import Reader

ALPHABET = "0123456789?ABCDEFGHIJ"


def read(r):
    s = r.word("pattern", ALPHABET, 1, 7)
    r.require(s[0] != "0", "the pattern starts with 0")
    r.end()
    return s


def validate(text):
    return Reader.check(text, read)


def reference(text):
    s = read(Reader(text))
    letters = sorted(set(ch for ch in s if ch in "ABCDEFGHIJ"))
    wild = 1
    for i, ch in enumerate(s):
        if ch == "?":
            wild *= 9 if i == 0 else 10
    first = letters.index(s[0]) if s[0] in letters else None  # a leading letter's place
    count = sum(
        1 for digits in permutations(range(10), len(letters)) if first is None or digits[first] != 0
    )
    return str(count * wild)


def generate(rng, size):
    if size == "max":
        return rng.choice(["ABCDEFG", "???????", "A?B?C?D", "J??????", "9999999", "?ABCDEF"]) + "\n"
    length = rng.randint(1, 7)
    pool = rng.choice(["?AB1", "0123456789?ABCDEFGHIJ", "AABB?", "?0", "ABCDEFGHIJ", "A?0"])
    s = "".join(rng.choice(pool) for _ in range(length))
    if s[0] == "0":
        s = rng.choice("123456789?AJ") + s[1:]
    if rng.random() < 0.1:
        s = rng.choice(["?", "A", "1", "AJ", "BB9", "1?AA", "A?0", "??"])
    return s + "\n"


def small_space():
    """Every pattern of one or two characters, and of three or four over 0, ?, A and B."""
    short = ("".join(s) for n in (1, 2) for s in product(ALPHABET, repeat=n))
    longer = ("".join(s) for n in (3, 4) for s in product("0?AB", repeat=n))
    return (s + "\n" for s in chain(short, longer) if s[0] != "0")
