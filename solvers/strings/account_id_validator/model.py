"""Model of account_id_validator: is a token user@host or user@host/resource, with a user and a
resource of 1 to 16 word characters and a host of dot-joined such words, at most 32 characters?

Reference: cut the token at its first '@' and then at the first '/' after it, and test each part
against its definition (word characters are ASCII letters, digits and '_').
"""
import itertools
import string

from model_kit import Reader

WORD = set(string.ascii_letters + string.digits + "_")


def read(r):
    token = r.word("token", None, 1, 100)
    r.end()
    return token


def validate(text):
    return Reader.check(text, read)


def is_word(part):
    return 1 <= len(part) <= 16 and all(c in WORD for c in part)


def valid_id(token):
    if "@" not in token:
        return False
    user, rest = token.split("@", 1)
    host, slash, resource = rest.partition("/")
    if not is_word(user) or len(host) > 32 or not all(is_word(w) for w in host.split(".")):
        return False
    return not slash or is_word(resource)


def reference(text):
    return "YES\n" if valid_id(read(Reader(text))) else "NO\n"


def _word(rng, size):
    pool = rng.choice(["a", "aZ9_", string.ascii_letters + string.digits + "_"])
    n = rng.choice([1, 15, 16, 16, 17, rng.randint(1, 20)]) if size is None else size
    return "".join(rng.choice(pool) for _ in range(n))


def generate(rng, size):
    if size == "max":
        token = (_word(rng, 16) + "@" + _word(rng, 16) + "." + _word(rng, 15) + "/"
                 + _word(rng, 16))
        token += "/" + _word(rng, 100 - len(token) - 1)
        return rng.choice([token[:100], token[:67], token[:50]]) + "\n"
    user = _word(rng, None)
    words = [_word(rng, None) for _ in range(rng.choice([1, 1, 2, 2, 3]))]
    token = user + "@" + ".".join(words)
    if rng.random() < 0.6:
        token += "/" + _word(rng, None)
    # break it in one place now and then: an empty part, a stray character, a missing '@'
    for _ in range(rng.choice([0, 0, 0, 1, 2])):
        at = rng.randrange(len(token) + 1)
        token = token[:at] + rng.choice("@./.-#!@") + token[at:]
    if rng.random() < 0.1:
        token = token.replace("@", "", 1) or "a"
    return token[:100] + "\n"

def small_space():
    """Every word of 1 to 5 characters over 'a@./'."""
    for length in range(1, 6):
        for w in itertools.product("a@./", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
