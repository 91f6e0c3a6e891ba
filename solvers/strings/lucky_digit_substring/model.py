"""Model of lucky_digit_substring: for each digit string, the non-empty substring made only of 4s
and 7s that occurs most often (counting overlapping occurrences), the smallest on a tie; -1 when
there is none.

Reference: every lucky substring of the string with the number of places it occurs at, the most
frequent and then the smallest kept.
"""
import itertools

from suite.model_kit import Reader


def run(r, answers):
    while not r.at_end():
        s = r.word("digits", "0123456789", 1, 71)
        counts = {}
        for i in range(len(s)):
            for j in range(i + 1, len(s) + 1):
                sub = s[i:j]
                if set(sub) <= {"4", "7"}:
                    counts[sub] = counts.get(sub, 0) + 1
        if not counts:
            answers.append("-1\n")
        else:
            answers.append(min(counts, key=lambda sub: (-counts[sub], sub)) + "\n")
    r.end()


def read(r):
    run(r, [])


def validate(text):
    return Reader.check(text, read)


def reference(text):
    answers = []
    run(Reader(text), answers)
    return "".join(answers)


def partial(text):
    answers = []
    try:
        run(Reader(text), answers)
    except Exception:
        pass
    return "".join(answers)


def generate(rng, size):
    tokens = []
    for _ in range(rng.choice([1, 1, 1, 2, 3]) if size != "max" else rng.randint(1, 5)):
        n = 71 if size == "max" else rng.choice([1, 2, 3, 5, rng.randint(1, 12)])
        digits = rng.choice(["47", "4", "7", "0123456789", "4477", "01"])
        tokens.append("".join(rng.choice(digits) for _ in range(n)))
    return rng.choice([" ", "\n"]).join(tokens) + "\n"


def small_space():
    """Every word of 1 to 5 characters over '0479'."""
    for length in range(1, 6):
        for w in itertools.product("0479", repeat=length):
            w = "".join(w)
            yield f"{w}\n"
