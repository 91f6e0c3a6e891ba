"""Model of largest_palindromic_subsequence: the lexicographically largest subsequence of a word
that is a palindrome.

Reference: every subsequence of the word (at most 2^10), the palindromes among them, the largest.
"""
import itertools
import string

from suite.model_kit import Reader


def read(r):
    word = r.word("word", string.ascii_lowercase, 1, 10)
    r.end()
    return word


def validate(text):
    return Reader.check(text, read)


def reference(text):
    word = read(Reader(text))
    best = ""
    for mask in itertools.product([0, 1], repeat=len(word)):
        sub = "".join(c for c, keep in zip(word, mask) if keep)
        if sub == sub[::-1] and sub > best:
            best = sub
    return best


def generate(rng, size):
    n = 10 if size == "max" else rng.randint(1, 10)
    letters = rng.choice(["ab", "xyz", "z", "az", string.ascii_lowercase])
    return "".join(rng.choice(letters) for _ in range(n)) + "\n"


def small_space():
    """Every word of 1 to 6 characters over 'abc'."""
    for length in range(1, 7):
        for w in itertools.product("abc", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
