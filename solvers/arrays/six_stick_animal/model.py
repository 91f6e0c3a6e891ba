"""Model of six_stick_animal: four equal sticks make the legs; of the two left, an equal head and
body make an elephant, unequal ones a bear; with no four equal sticks, an alien.

Reference: every choice of four sticks as the legs is tried; a choice of equal legs names the
animal by the two sticks left. (No six sticks allow both animals.)
"""
import itertools
from itertools import combinations

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    s = [r.int("l[i]", 1, INT_MAX) for _ in range(6)]
    r.end()
    return s


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    pool = rng.choice(
        [
            [4],
            [4, 5],
            [1, 2, 3],
            [2, 7],
            [1, INT_MAX],
            [INT_MAX],
            [rng.randint(1, INT_MAX) for _ in range(2)],
        ]
    )
    s = [rng.choice(pool) for _ in range(6)]
    if rng.random() < 0.5:
        v = rng.choice(pool)
        for i in rng.sample(range(6), 4):
            s[i] = v
    return " ".join(map(str, s)) + "\n"


def reference(text):
    s = read(Reader(text))
    animals = set()
    for legs in combinations(range(6), 4):
        if len({s[i] for i in legs}) == 1:
            head, body = (s[i] for i in range(6) if i not in legs)
            animals.add("Elephant" if head == body else "Bear")
    assert len(animals) <= 1
    return (animals.pop() if animals else "Alien") + "\n"


def small_space():
    """Every six sticks of lengths 1..3."""
    for s in itertools.product(range(1, 4), repeat=6):
        yield " ".join(map(str, s)) + "\n"
