"""Model of account_id_validator: is a token user@host or user@host/resource, with a user and a
resource of 1 to 16 word characters and a host of dot-joined such words, at most 32 characters?

Reference: cut the token at its first '@' and then at the first '/' after it, and test each part
against its definition (word characters are ASCII letters, digits and '_').
"""
import itertools
import string

from suite.model_kit import Reader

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


def _good(rng):
    """A well-formed identifier, its parts as (user, host words, resource or None)."""
    user = _word(rng, rng.choice([1, 16, rng.randint(1, 16)]))
    words = []
    while not words or (rng.random() < 0.5 and len(".".join(words)) < 30):
        room = 32 - len(".".join(words)) - (1 if words else 0)
        words.append(_word(rng, min(room, rng.choice([1, 16, rng.randint(1, 16)]))))
    resource = _word(rng, rng.choice([1, 16, rng.randint(1, 16)])) if rng.random() < 0.6 else None
    return user, words, resource


def _join(user, words, resource):
    return user + "@" + ".".join(words) + ("" if resource is None else "/" + resource)


def _one_defect(rng, user, words, resource):
    """The identifier with exactly one of the faults the definition names."""
    kind = rng.randrange(12)
    if kind == 0:  # a character that is not a word character in the user part
        i = rng.randrange(len(user))
        return _join(user[:i] + rng.choice("-#!./") + user[i + 1 :], words, resource)
    if kind == 1:  # an empty user part
        return _join("", words, resource)
    if kind == 2:  # a user part of 17 characters
        return _join((user * 17)[:17], words, resource)
    if kind == 3:  # no '@'
        return _join(user, words, resource).replace("@", "", 1)
    if kind == 4:  # nothing after the '@'
        return user + "@"
    if kind == 5:  # an empty host word: before the first, between two, before the '/'
        i = rng.randint(0, len(words))
        if i == len(words) and resource is None:
            resource = _word(rng, 1)
        return _join(user, words[:i] + [""] + words[i:], resource)
    if kind == 6:  # a host word of 17 characters in a short host
        return _join(user, [(words[0] * 17)[:17]], resource)
    if kind == 7:  # a host of 33 characters, each word within its limit
        return _join(user, [(words[0] * 16)[:16], (words[-1] * 16)[:16]], resource)
    if kind == 8:  # a host that ends with a dot (before the end or the '/')
        host = ".".join(words)
        host = host + "." if len(host) < 32 else host[:31].rstrip(".") + "."
        return user + "@" + host + ("" if resource is None else "/" + resource)
    if kind == 9:  # a character that is not a word character in the host
        w = rng.randrange(len(words))
        i = rng.randrange(len(words[w]))
        words = words[:w] + [words[w][:i] + rng.choice("-#!@") + words[w][i + 1 :]] + words[w + 1 :]
        return _join(user, words, resource)
    if kind == 10:  # an empty or a 17-character resource
        return _join(user, words, rng.choice(["", ((resource or "r") * 17)[:17]]))
    resource = resource or _word(rng, rng.randint(1, 16))  # a stray character in the resource
    i = rng.randrange(len(resource))
    return _join(user, words, resource[:i] + rng.choice("/.@-#") + resource[i + 1 :])


def generate(rng, size):
    if size == "small" and rng.random() < 0.6:
        parts = _good(rng)
        return (_join(*parts) if rng.random() < 0.3 else _one_defect(rng, *parts)) + "\n"
    if size == "max":
        token = _word(rng, 16) + "@" + _word(rng, 16) + "." + _word(rng, 15) + "/" + _word(rng, 16)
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
