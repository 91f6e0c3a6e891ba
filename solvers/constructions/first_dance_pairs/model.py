"""Model of first_dance_pairs: the most dances of n boys and m girls when in every dance at least
one of the pair dances for the first time, and a schedule for them.

Reference: the chosen schedule has boy 1 dance with girls 1..m, then boys 2..n with girl m.
check() verifies by meaning: each dance is a boy in 1..n with a girl in 1..m, one of whom is new,
and there are n + m - 1 dances, the most possible (the first dance brings two newcomers, every
later dance at least one, and there are n + m people). all_answers lists every schedule of small
parties by search.
"""
import re
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 1, 100)
    m = r.int("m", 1, 100)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n, m = rng.choice([(100, 100), (100, 1), (1, 100)])
    else:
        n, m = rng.choice([1, 2, 3, rng.randint(1, 100)]), rng.choice(
            [1, 2, 3, rng.randint(1, 100)]
        )
    return f"{n} {m}\n"


def reference(text):
    n, m = read(Reader(text))
    dances = [(1, g) for g in range(1, m + 1)] + [(b, m) for b in range(2, n + 1)]
    return f"{len(dances)}\n" + "".join(f"{b} {g}\n" for b, g in dances)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def check(text, output):
    n, m = read(Reader(text))
    v = plain_ints(tokens(output))
    if not v or len(v) != 1 + 2 * v[0]:
        return "not a count followed by that many dances"
    if v[0] != n + m - 1:
        return f"{v[0]} dances, not the most, {n + m - 1}"
    boys, girls = set(), set()
    for b, g in zip(v[1::2], v[2::2]):
        if not (1 <= b <= n and 1 <= g <= m):
            return f"dance {b} {g} names someone who is not at the party"
        if b in boys and g in girls:
            return f"dance {b} {g} has no one dancing for the first time"
        boys.add(b)
        girls.add(g)
    return None


def all_answers(text, cap=20000):
    """Every schedule of n + m - 1 dances, each with a newcomer, found by search (n + m <= 6);
    None beyond cap schedules."""
    n, m = read(Reader(text))
    if n + m > 6:
        return None
    found = []

    def extend(dances, boys, girls):
        if len(found) > cap:
            return
        if len(dances) == 2 * (n + m - 1):
            found.append(dances)
            return
        for b in range(1, n + 1):
            for g in range(1, m + 1):
                if b not in boys or g not in girls:
                    extend(dances + (str(b), str(g)), boys | {b}, girls | {g})

    extend((), frozenset(), frozenset())
    return None if len(found) > cap else {(str(n + m - 1),) + d for d in found}


def small_space():
    """Every party of up to 40 boys and 40 girls."""
    return [f"{n} {m}\n" for n in range(1, 41) for m in range(1, 41)]
