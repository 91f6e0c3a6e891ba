"""Model of tandem_repeat_extension: the longest tandem repeat (a piece whose first half equals its
second half) that a string can hold once k characters of free choice are appended to it.

Reference: every start and half length n of a piece of the extended string, the piece fitting
when each position of its first half equals its partner n places on, or the partner is one of
the appended characters (each appended position is the partner of one position only, so they can
all be chosen at once). When k >= len(s) the whole extension, cut to even length, fits at once:
every partner of a character of s is an appended one.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    s = r.word("s", None, 1, 215)
    k = r.int("k", 0, INT_MAX)
    r.end()
    return s, k


def validate(text):
    return Reader.check(text, read)


def reference(text):
    s, k = read(Reader(text))
    length, total = len(s), len(s) + k
    if k >= length:
        return f"{total // 2 * 2}\n"
    for n in range(total // 2, 0, -1):
        for a in range(total - 2 * n + 1):
            fixed = max(0, min(n, length - a - n))  # partners still inside s
            if s[a : a + fixed] == s[a + n : a + n + fixed]:
                return f"{2 * n}\n"
    return "0\n"


def generate(rng, size):
    n = 215 if size == "max" else rng.choice([1, 2, 3, 4, 6, rng.randint(1, 14)])
    pool = rng.choice(["a", "ab", "abc", "abcdefghij", "aab"])
    s = "".join(rng.choice(pool) for _ in range(n))
    if rng.random() < 0.3:  # a built-in tandem repeat
        half = s[: rng.randint(1, max(1, n // 2))]
        s = (s[: n // 3] + half + half + s)[:n]
    k = rng.choice([0, 0, 1, 2, n - 1, n, n + 1, rng.randint(0, n), INT_MAX])
    if size == "max":
        k = rng.choice([0, 1, 100, 214, 215, INT_MAX])
    return f"{s}\n{max(k, 0)}\n"


def small_space():
    """Every s of at most five letters over 'ab', k from 0 to 6."""
    for length in range(1, 6):
        for s in itertools.product("ab", repeat=length):
            for k in range(7):
                yield "".join(s) + f"\n{k}\n"
