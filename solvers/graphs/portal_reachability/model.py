"""Model of portal_reachability: whether cell t is reached from cell 1 of a line of n cells over
one-way portals, cell i leading to cell i + a_i; t counts as reached when a portal followed from
cell 1 on lands on it (a single cell, t = 1, is not reached).

Reference: walk from cell 1 through the portals until the walk lands on t or passes it.
"""
import itertools

from suite.model_kit import Reader, INTEGER

INT_MAX = 2**31 - 1
UNREACHED = {"n max": "an input of 2147483646 portal lengths"}


def read(r):
    first = r.line("first line", None, None)
    head = Reader(first)
    n = head.int("n", 1, INT_MAX)
    t = head.int("t", 1, n)
    head.require(head.at_end(), "the first line holds more than n t")
    for name in ("n", "t"):  # the limits reached on the first line count as this input's
        r.reach[name] = head.reach[name]
    r.spans += head.spans  # the first line starts the text, so its positions hold
    a = [None] + [r.int("a[i]", 1, n - i) for i in range(1, n)]
    r.skip_white()
    r.require(not INTEGER.match(r.text, r.pos), "more than n - 1 portals")
    r.end()
    return n, t, a


def validate(text):
    return Reader.check(text, read)


def reference(text):
    n, t, a = read(Reader(text))
    cell = 1
    while cell < t:
        cell += a[cell]
        if cell == t:
            return "YES\n"
    return "NO\n"


def generate(rng, size):
    n = 200000 if size == "max" else rng.choice([1, 2, 3, 5, 8, rng.randint(1, 15)])
    t = rng.choice([1, n, rng.randint(1, n), 2 if n >= 2 else 1])
    a = [rng.choice([1, 1, min(2, n - i), rng.randint(1, n - i), n - i]) for i in range(1, n)]
    sep = rng.choice([" ", "\n"])
    return f"{n} {t}{rng.choice(['', '  '])}\n" + sep.join(map(str, a)) + rng.choice(["\n", ""])


def small_space():
    """Every line of 1 to 6 cells, its portals and its target."""
    for n in range(1, 7):
        for a in itertools.product(*(range(1, n - i + 1) for i in range(1, n))):
            for t in range(1, n + 1):
                yield f"{n} {t}\n{' '.join(map(str, a))}\n"
