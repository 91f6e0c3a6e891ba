"""Model of address_list_splitter: commas put back into name@domain addresses written together,
each address cut right after the first letter behind its '@', the leftover letters going to the
last address; "No solution" when no split into valid addresses exists.

Reference: whether any split exists is decided over every cut position (a table of which suffixes
split into addresses); the answer cuts each address but the last right after the letter behind its
'@'. Any split into valid addresses is a right answer: check() verifies that the printed
addresses are valid and spell the token, and all_answers() lists every split of a short token.
"""
import itertools
import re
import string

from suite.model_kit import Reader, tokens

ADDRESS = re.compile(r"[a-z]+@[a-z]+")


def read(r):
    token = r.word("token", string.ascii_lowercase + "@", 1, 207)
    r.end()
    return token


def validate(text):
    return Reader.check(text, read)


def splittable(s):
    ok = [False] * (len(s) + 1)  # ok[i]: s[i:] splits into addresses
    ok[len(s)] = True
    for i in range(len(s) - 1, -1, -1):
        ok[i] = any(ok[j] and ADDRESS.fullmatch(s, i, j) for j in range(i + 3, len(s) + 1))
    return ok[0] and len(s) > 0


def reference(text):
    s = read(Reader(text))
    if not splittable(s):
        return "No solution\n"
    ats = [i for i, c in enumerate(s) if c == "@"]
    cuts = [a + 2 for a in ats[:-1]]  # after the first letter behind every '@' but the last
    bounds = [0] + cuts + [len(s)]
    return ",".join(s[a:b] for a, b in zip(bounds, bounds[1:]))


def check(text, output):
    s = read(Reader(text))
    words = tokens(output)
    if words == ["No", "solution"]:
        return None if not splittable(s) else "a split exists"
    if len(words) != 1:
        return 'not one list of addresses, nor "No solution"'
    pieces = words[0].split(",")
    if "".join(pieces) != s:
        return "the addresses do not spell the token"
    bad = [p for p in pieces if not ADDRESS.fullmatch(p)]
    return f"{bad[0]!r} is no address" if bad else None


def all_answers(text, cap=2000):
    """Every split of a short token into addresses, by trying every cut; None past cap."""
    s = read(Reader(text))
    found = set()

    def split(i, pieces):
        if len(found) > cap:
            return
        if i == len(s):
            found.add((",".join(pieces),))
            return
        for j in range(i + 3, len(s) + 1):
            if ADDRESS.fullmatch(s, i, j):
                split(j, pieces + [s[i:j]])

    split(0, [])
    if len(found) > cap:
        return None
    return found or {("No", "solution")}


def generate(rng, size):
    letters = rng.choice(["a", "ab", string.ascii_lowercase])
    count = rng.randint(20, 60) if size == "max" else rng.choice([1, 1, 2, 3, 4])

    def word():
        return "".join(rng.choice(letters) for _ in range(rng.choice([1, 1, 2, 3, 5])))

    s = "".join(word() + "@" + word() for _ in range(count))
    for _ in range(rng.choice([0, 0, 0, 1, 2])):  # a stray or a missing character
        i = rng.randrange(len(s) + 1)
        s = (
            s[:i] + rng.choice(["@", "", rng.choice(letters)]) + s[i + 1 :]
            if rng.random() < 0.5
            else s[:i] + "@" + s[i:]
        )
    if size == "max":
        s = (s * 10)[:207] if rng.random() < 0.7 else s[:207]
    s = s[:207] or "@"
    return s + "\n"


def small_space():
    """Every word of 1 to 10 characters over 'a@'."""
    for length in range(1, 11):
        for w in itertools.product("a@", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
