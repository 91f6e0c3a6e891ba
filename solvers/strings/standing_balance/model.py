"""Model of standing_balance: the fewest changes of 'x' (seated) and 'X' (standing) that make
exactly half of an even row stand, and the row after them.

Reference: the answer chosen as the task says: the leftmost positions of the kind in surplus
change until the two kinds are equal. Any row reached with the fewest changes is a right
answer: check() verifies that the printed row has exactly half 'X', differs from the given one in
exactly the printed number of places, and that this number is the least possible (half the
difference of the two counts: each change moves the difference by two).
"""
import itertools
import math
import re

from suite.model_kit import Reader, tokens

NUMBER = re.compile(r"-?(?:0|[1-9][0-9]*)")  # an integer as printed, no sign or zero padding


def read(r):
    n = r.int("n", 2, 214)
    r.require(n % 2 == 0, "n is odd")
    row = r.word("row", "xX", n, n)
    r.end()
    return n, row


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, row = read(Reader(text))
    row = list(row)
    changes = 0
    surplus = "x" if row.count("x") > n // 2 else "X"
    for i in range(n):
        if row.count(surplus) == n // 2:
            break
        if row[i] == surplus:
            row[i] = "X" if surplus == "x" else "x"
            changes += 1
    return f"{changes}\n" + "".join(row)


def check(text, output):
    n, row = read(Reader(text))
    words = tokens(output)
    if len(words) != 2 or not NUMBER.fullmatch(words[0]):
        return "not a count and a row"
    count, new = int(words[0]), words[1]
    if len(new) != n or set(new) - set("xX") or new.count("X") != n // 2:
        return "the row does not have exactly half standing"
    if sum(a != b for a, b in zip(row, new)) != count:
        return "the printed count is not the number of changes"
    if count != abs(row.count("X") - row.count("x")) // 2:
        return "not the fewest changes"
    return None


def all_answers(text, cap=2000):
    """Every row with half standing that differs from the given one in the fewest places: the
    changes all fall on the kind in surplus, any of its positions."""
    n, row = read(Reader(text))
    changes = abs(row.count("X") - row.count("x")) // 2
    surplus = "x" if row.count("x") > n // 2 else "X"
    places = [i for i, c in enumerate(row) if c == surplus]
    if math.comb(len(places), changes) > cap:
        return None
    other = "X" if surplus == "x" else "x"
    return {
        (str(changes), "".join(other if i in chosen else c for i, c in enumerate(row)))
        for chosen in map(set, itertools.combinations(places, changes))
    }


def generate(rng, size):
    n = 214 if size == "max" else rng.choice([2, 2, 4, 6, 2 * rng.randint(1, 10)])
    share = rng.choice([0.0, 0.3, 0.5, 0.7, 1.0])
    return f"{n}\n" + "".join("X" if rng.random() < share else "x" for _ in range(n)) + "\n"


def small_space():
    """Every row of at most ten positions."""
    for n in range(2, 11, 2):
        for row in itertools.product("xX", repeat=n):
            yield f"{n}\n" + "".join(row) + "\n"
