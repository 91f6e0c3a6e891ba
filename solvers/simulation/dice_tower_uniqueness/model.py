"""Model of dice_tower_uniqueness: is every hidden face of a tower of standard dice (opposite faces
sum to 7) determined by the number x on top and two adjacent side faces of each die?

Reference: the four side faces of a die are its two visible ones and their opposites, so its top
and bottom are the remaining opposite pair, in either order; the tower's top face is x, and the
touching faces of neighbouring dice differ. Enumerate the towers that fit (depth-first, stopping at
the second one found) and answer "YES" when exactly one does.
"""
import itertools

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 1, 100)
    x = r.int("x", 1, 6)
    dice = []
    for _ in range(n):
        a = r.int("a", 1, 6)
        b = r.int("b", 1, 6)
        r.require(a != b and a + b != 7, "the side faces are not adjacent")
        dice.append((a, b))
    r.end()
    return x, dice


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, 5, rng.randint(1, 100)])
    x = rng.randint(1, 6)
    avoid = rng.random() < 0.6
    dice = []
    for _ in range(n):
        while True:
            a, b = rng.randint(1, 6), rng.randint(1, 6)
            if (
                a != b
                and a + b != 7
                and (not avoid or rng.random() < 0.02 or not {a, b} & {x, 7 - x})
            ):
                break
        dice.append((a, b))
    if avoid and rng.random() < 0.5:
        # one die, on one of its two side faces, shows the top or the bottom number
        i, face = rng.randrange(n), rng.choice([x, 7 - x])
        other = rng.choice([v for v in range(1, 7) if v not in (face, 7 - face)])
        dice[i] = (face, other) if rng.random() < 0.5 else (other, face)
    return f"{n}\n{x}\n" + "".join(f"{a} {b}\n" for a, b in dice)


def reference(text):
    x, dice = read(Reader(text))
    pairs = []
    for a, b in dice:
        p = next(v for v in range(1, 7) if v not in (a, 7 - a, b, 7 - b))
        pairs.append(p)

    def towers(i, above):  # towers for dice i.. under a die whose bottom face is `above`; at most 2
        if i == len(pairs):
            return 1
        found = 0
        for top in (pairs[i], 7 - pairs[i]):
            if (i == 0 and top != x) or (i > 0 and top == above):
                continue
            found += towers(i + 1, 7 - top)
            if found >= 2:
                return found
        return found

    return "YES" if towers(0, None) == 1 else "NO"


def small_space():
    """Every tower of one die, and every tower of two dice under a top of 1."""
    sides = [(a, b) for a in range(1, 7) for b in range(1, 7) if a != b and a + b != 7]
    for x in range(1, 7):
        for a, b in sides:
            yield f"1 {x}\n{a} {b}\n"
    for (a, b), (c, d) in itertools.product(sides, repeat=2):
        yield f"2 1\n{a} {b}\n{c} {d}\n"
