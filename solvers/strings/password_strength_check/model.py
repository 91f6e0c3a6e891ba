"""Model of password_strength_check: "Correct" for a password of at least five characters holding
a capital letter, a small letter and a digit, "Too weak" otherwise.

Reference: test the length and look for each of the three kinds of character (ASCII letters and
digits; other bytes are of none of the kinds).
"""
import itertools
import string

from suite.model_kit import Reader


def read(r):
    password = r.word("password", None, 1, 104)
    r.end()
    return password


def validate(text):
    return Reader.check(text, read)


def reference(text):
    p = read(Reader(text))
    strong = (
        len(p) >= 5
        and any(c in string.ascii_uppercase for c in p)
        and any(c in string.ascii_lowercase for c in p)
        and any(c in string.digits for c in p)
    )
    return "Correct" if strong else "Too weak"


KINDS = [string.ascii_uppercase, string.ascii_lowercase, string.digits]
OTHER = string.punctuation + "\xe9\xc9"


def _strong(rng, n):
    """A strong password of n >= 5 characters: one of each kind, the rest from any kind."""
    chars = [rng.choice(kind) for kind in KINDS]
    chars += [rng.choice(rng.choice(KINDS + [OTHER])) for _ in range(n - 3)]
    rng.shuffle(chars)
    return "".join(chars)


def _one_defect(rng, p):
    """p with exactly one of the four conditions broken: four characters, or no capital, no small
    letter or no digit (that kind's characters replaced by others)."""
    kind = rng.randrange(4)
    if kind == 3:
        keep = [next(c for c in p if c in k) for k in KINDS]
        return "".join(keep) + rng.choice(string.ascii_letters + string.digits + OTHER)
    others = "".join(k for i, k in enumerate(KINDS) if i != kind) + OTHER
    return "".join(rng.choice(others) if c in KINDS[kind] else c for c in p)


def generate(rng, size):
    if size == "small" and rng.random() < 0.5:
        p = _strong(rng, rng.choice([5, 5, 6, rng.randint(5, 20)]))
        return (p if rng.random() < 0.3 else _one_defect(rng, p)) + "\n"
    n = 104 if size == "max" else rng.choice([1, 4, 5, 5, 6, rng.randint(1, 15)])
    pool = rng.choice(
        [
            string.ascii_letters + string.digits,
            "aB1",
            "aB",
            "a1",
            "B1",
            "a!_B1",
            string.punctuation + "aZ9\xe9\xc9",
        ]
    )
    return "".join(rng.choice(pool) for _ in range(n)) + "\n"


def small_space():
    """Every word of 1 to 5 characters over 'aA1!'."""
    for length in range(1, 6):
        for w in itertools.product("aA1!", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
