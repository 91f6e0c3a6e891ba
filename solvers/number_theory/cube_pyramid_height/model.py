"""Model of cube_pyramid_height: level i of the pyramid needs 1 + 2 + ... + i cubes; the greatest
number of complete levels that n cubes allow.

Reference: the largest h whose levels 1..h together need at most n cubes, each level's need summed
directly.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, INT_MAX)
    r.end()
    return n


def validate(text):
    return Reader.check(text, read)


def needed(h):
    return sum(sum(range(1, i + 1)) for i in range(1, h + 1))


def generate(rng, size):
    if size == "max":
        n = rng.choice([INT_MAX, 2146453540, 2146453539, rng.randint(1, INT_MAX)])
    else:
        h = rng.randint(1, 12)
        n = rng.choice(
            [1, 2, 3, 4, needed(h), max(1, needed(h) - 1), needed(h) + 1, rng.randint(1, 400)]
        )
    return f"{n}\n"


def reference(text):
    n = read(Reader(text))
    h, used, level = 0, 0, 1  # level: the cubes level h + 1 needs, 1 + 2 + ... + (h + 1)
    while used + level <= n:
        h += 1
        used += level
        level += h + 1
    return str(h)


def small_space():
    """n from 1 to 2000."""
    return (f"{n}\n" for n in range(1, 2001))
