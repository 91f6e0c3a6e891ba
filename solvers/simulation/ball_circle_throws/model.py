"""Model of ball_circle_throws: in a circle of n children, throw k carries the ball k children
clockwise; who receives each of the n - 1 throws, starting from child 1?

Reference: walk the ball round the circle one child at a time, k children for throw k.
"""
from suite.model_kit import Reader


def read(r):
    n = r.int("n", 2, 100)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([2, 3, 4, 7, 11, 99, rng.randint(2, 100)])
    return f"{n}\n"


def reference(text):
    n = read(Reader(text))
    child, out = 1, []
    for k in range(1, n):
        for _ in range(k):
            child = child % n + 1
        out.append(f"{child} ")
    return "".join(out)
