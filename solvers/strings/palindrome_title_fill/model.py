"""Model of palindrome_title_fill: the lexicographically smallest palindrome that fills a
template's '?' with letters among the first k and holds each of them at least once.

Reference: every filling of the free positions (the '?' whose mirror is also '?') with the first
k letters, tried in lexicographic order; the first palindrome holding all k letters is the answer.
Where that is too many fillings (long templates with many free pairs), a different exact method:
fill the free positions left to right, each with the smallest letter after which the letters
still missing can all be placed in the free positions left (one letter per free pair, or the free
middle).
"""
import itertools
import string

from suite.model_kit import Reader


def read(r):
    k = r.int("k", 1, 26)
    template = r.word("template", string.ascii_lowercase[:k] + "?", 1, 100)
    r.end()
    return k, template


def validate(text):
    return Reader.check(text, read)


def reference(text):
    k, t = read(Reader(text))
    n = len(t)
    letters = string.ascii_lowercase[:k]
    word = list(t)
    for i in range(n):
        a, b = word[i], word[n - 1 - i]
        if a != "?" and b != "?" and a != b:
            return "IMPOSSIBLE"
        if a == "?":
            word[i] = b
    free = [
        i for i in range((n + 1) // 2) if word[i] == "?"
    ]  # each stands for itself and its mirror

    def fill(choice):
        w = list(word)
        for i, c in zip(free, choice):
            w[i] = w[n - 1 - i] = c
        return w

    if k ** len(free) <= 20000:
        for choice in itertools.product(letters, repeat=len(free)):
            w = fill(choice)
            if set(letters) <= set(w):
                return "".join(w)
        return "IMPOSSIBLE"
    present = set(word) - {"?"}
    choice = []
    for slot in range(len(free)):
        left = len(free) - slot - 1
        for c in letters:
            if len(set(letters) - present - {c}) <= left:
                choice.append(c)
                present.add(c)
                break
        else:
            return "IMPOSSIBLE"
    if set(letters) - present:
        return "IMPOSSIBLE"
    return "".join(fill(choice))


def generate(rng, size):
    if size == "max":
        k = rng.choice([26, 26, 1, 13])
        n = 100 if rng.random() < 0.7 else 99
    else:
        k = rng.choice([1, 1, 2, 2, 3, 4, rng.randint(1, 26)])
        n = rng.choice([1, 2, 3, 4, 5, 6, rng.randint(1, 12)])
    letters = string.ascii_lowercase[:k]
    half = [
        rng.choice(letters) if rng.random() < rng.choice([0.1, 0.4, 0.8]) else "?"
        for _ in range((n + 1) // 2)
    ]
    word = half + half[: n // 2][::-1]
    # break the mirror now and then: one side turned to '?' or to another letter
    for _ in range(rng.choice([0, 0, 1, 2])):
        i = rng.randrange(n)
        word[i] = rng.choice(letters + "?")
    return f"{k} {''.join(word)}\n"


def small_space():
    """Every template of at most five characters, k from 1 to 3."""
    for k in range(1, 4):
        for length in range(1, 6):
            for w in itertools.product("abc"[:k] + "?", repeat=length):
                yield f"{k} " + "".join(w) + "\n"
