"""Model of path_normalizer: a slash-and-letter path with every run of '/' made one and the
trailing '/' dropped, the root staying "/".

Reference: split the path at its slashes, keep the non-empty names and join them behind one '/'.
"""
import itertools
import string

from suite.model_kit import Reader

ALPHABET = string.ascii_lowercase + "/"


def read(r):
    path = r.line("path", ALPHABET, 1, 1000)
    r.require(path[0] == "/", "the path does not start with '/'")
    r.end()
    return path


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    length = 1000 if size == "max" else rng.choice([1, 1, 2, 3, 5, 8, rng.randint(1, 30)])
    slash_share = rng.choice([0.0, 0.2, 0.5, 0.8, 1.0])
    letters = rng.choice(["a", "ab", "xyz", string.ascii_lowercase])
    path = "/" + "".join(
        "/" if rng.random() < slash_share else rng.choice(letters) for _ in range(length - 1)
    )
    ending = rng.choice(["\n", "\n", "", "\n/next//line\n"])
    return path + ending


def reference(text):
    path = read(Reader(text))
    names = [name for name in path.split("/") if name]
    return "/" + "/".join(names)


def small_space():
    """Every path of '/' and at most 9 more characters over 'a/'."""
    for length in range(0, 10):
        for w in itertools.product("a/", repeat=length):
            w = "".join(w)
            yield f"/{w}\n"
