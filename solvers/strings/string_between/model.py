"""Model of string_between: a string of the same length lying strictly between s and t, namely
the next string after s in the order of equal-length lowercase strings, or "No such string".

Reference: s read as a base-26 number plus one, written back with the same length, compared with
t. Any string strictly between is a right answer: check() verifies that a printed string has
the length and lies strictly between s and t, and that "No such string" is printed only when t is
the very next string after s; all_answers() lists the strings between where they are few.
"""
import itertools
import string

from suite.model_kit import Reader, tokens

LOW = string.ascii_lowercase


def read(r):
    s = r.word("s", LOW, 1, 100)
    t = r.word("t", LOW, 1, 100)
    r.require(len(s) == len(t), "s and t differ in length")
    r.require(s < t, "s is not smaller than t")
    r.end()
    return s, t


def validate(text):
    return Reader.check(text, read)


def value(w):
    v = 0
    for c in w:
        v = v * 26 + LOW.index(c)
    return v


def word(v, n):
    return "".join(LOW[v // 26 ** (n - 1 - i) % 26] for i in range(n))


def reference(text):
    s, t = read(Reader(text))
    nxt = word(value(s) + 1, len(s))
    return (nxt if nxt < t else "No such string") + "\n"


def check(text, output):
    s, t = read(Reader(text))
    words = tokens(output)
    if words == ["No", "such", "string"]:
        return None if value(t) - value(s) == 1 else "a string between exists"
    if len(words) != 1:
        return 'not one string, nor "No such string"'
    out = words[0]
    if len(out) != len(s) or set(out) - set(LOW) or not s < out < t:
        return "not a string of the same length strictly between s and t"
    return None


def all_answers(text, cap=2000):
    """Every string strictly between s and t, where they are few."""
    s, t = read(Reader(text))
    between = range(value(s) + 1, value(t))
    if len(between) > cap:
        return None
    return {(word(v, len(s)),) for v in between} or {("No", "such", "string")}


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 1, 2, 3, rng.randint(1, 8)])
    pool = rng.choice([LOW, "az", "yz", "abz"])
    a = "".join(rng.choice(pool) for _ in range(n))
    kind = rng.choice(["next", "two", "random", "carry"])
    if kind == "next" and value(a) + 1 < 26**n:
        b = word(value(a) + 1, n)
    elif kind == "two" and value(a) + 2 < 26**n:
        b = word(value(a) + 2, n)
    elif kind == "carry" and n >= 2:
        a = a[:-1] + "z"
        b = word(min(value(a) + rng.randint(1, 3), 26**n - 1), n)
    else:
        b = "".join(rng.choice(pool) for _ in range(n))
    s, t = sorted([a, b])
    if s == t:
        s, t = ("a" * n, "z" * n) if n > 1 or s != "a" else ("a", "b")
    return f"{s} {t}\n"


def small_space():
    """Every pair of one-letter strings, of two-letter strings over 'abz' and of three-letter
    strings over 'az'."""
    for alphabet, length in ((LOW, 1), ("abz", 2), ("az", 3)):
        ws = ["".join(w) for w in itertools.product(alphabet, repeat=length)]
        for s, t in itertools.combinations(ws, 2):
            yield f"{s} {t}\n"
