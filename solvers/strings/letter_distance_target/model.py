"""Model of letter_distance_target: a word of the same length at distance exactly k from s (the sum
over positions of the letters' distance in the alphabet), or "-1" when none exists.

Reference: the word built as the task says: from the left, each letter moved towards the farther
end of the alphabet ('z' unless 'a' is farther) as far as the remaining distance asks. Any word
at distance k is a right answer: check() verifies that a printed word has the length and the
distance k, and that "-1" is printed only when k is negative or beyond the farthest word (every
letter at its far end); all_answers() lists the words of a short s.
"""
import itertools
import string

from suite.model_kit import Reader, tokens

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
UNREACHED = {"n max": "an input of a 2147483647-letter word"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    k = r.int("k", INT_MIN, INT_MAX)
    s = r.word("s", string.ascii_lowercase, n, n)
    r.end()
    return k, s


def validate(text):
    return Reader.check(text, read)


def reference(text):
    k, s = read(Reader(text))
    out = []
    for c in s:
        v = ord(c) - 97
        far = 0 if v > 25 - v else 25  # the farther end of the alphabet
        step = min(max(k, 0), abs(far - v))
        out.append(chr(97 + v + (step if far == 25 else -step)))
        k -= step
    return ("".join(out) if k == 0 else "-1") + "\n"


def check(text, output):
    k, s = read(Reader(text))
    words = tokens(output)
    farthest = sum(max(ord(c) - 97, 122 - ord(c)) for c in s)
    if words == ["-1"]:
        return None if k < 0 or k > farthest else "a word at distance k exists"
    if len(words) != 1:
        return "not one word, nor -1"
    word = words[0]
    if len(word) != len(s) or set(word) - set(string.ascii_lowercase):
        return "not a lowercase word of the same length"
    if sum(abs(ord(a) - ord(b)) for a, b in zip(word, s)) != k:
        return "the distance is not k"
    return None


def all_answers(text, cap=2000):
    """Every word at distance k from a short s, letter by letter; None past cap."""
    k, s = read(Reader(text))
    if len(s) > 3:
        return None
    words = {""}
    for c in s:
        words = {w + x for w in words for x in string.ascii_lowercase}
    found = {(w,) for w in words if sum(abs(ord(a) - ord(b)) for a, b in zip(w, s)) == k}
    if len(found) > cap:
        return None
    return found or {("-1",)}


def generate(rng, size):
    n = (
        rng.choice([100000, 99999])
        if size == "max"
        else rng.choice([1, 2, 3, 4, rng.randint(1, 12)])
    )
    pool = rng.choice([string.ascii_lowercase, "a", "z", "mn", "az"])
    s = "".join(rng.choice(pool) for _ in range(n))
    farthest = sum(max(ord(c) - 97, 122 - ord(c)) for c in s)
    k = rng.choice(
        [
            0,
            farthest,
            farthest + 1,
            rng.randint(0, farthest),
            rng.randint(0, farthest),
            -1,
            INT_MIN,
            INT_MAX,
            1,
            25,
        ]
    )
    return f"{n} {k}\n{s}\n"


def small_space():
    """Every word of one or two letters over 'anz', with every k from -1 to 51."""
    for n in (1, 2):
        for s in itertools.product("anz", repeat=n):
            for k in range(-1, 52):
                yield f"{n} {k}\n" + "".join(s) + "\n"
