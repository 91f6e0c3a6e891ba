"""Model of equal_gap_platforms: whether five platforms ('*') of a level stand at positions s,
s + d, s + 2d, s + 3d, s + 4d for some start s and step d >= 1.

Reference: every start and every step that keeps the five positions inside the level.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 1015)
    level = r.word("level", "*.", n, n)
    r.end()
    return level


def validate(text):
    return Reader.check(text, read)


def reference(text):
    level = read(Reader(text))
    n = len(level)
    good = any(
        all(level[s + j * d] == "*" for j in range(5))
        for d in range(1, n)
        for s in range(n - 4 * d)
    )
    return "yes\n" if good else "no\n"


def generate(rng, size):
    n = 1015 if size == "max" else rng.choice([1, 4, 5, 6, 9, rng.randint(1, 30)])
    share = rng.choice([0.1, 0.3, 0.5, 0.8, 1.0])
    level = ["*" if rng.random() < share else "." for _ in range(n)]
    if size == "max" and rng.random() < 0.5:  # sparse, with a chain of the widest step planted
        level = [
            "*" if (i % 7 == 0) != (i % 3 == 0) and rng.random() < 0.5 else "." for i in range(n)
        ]
        if rng.random() < 0.5:
            for j in range(5):
                level[j * ((n - 1) // 4)] = "*"
    return f"{n}\n{''.join(level)}\n"


def small_space():
    """Every level of 1 to 10 segments."""
    for length in range(1, 11):
        for w in itertools.product("*.", repeat=length):
            w = "".join(w)
            yield f"{length}\n{w}\n"
