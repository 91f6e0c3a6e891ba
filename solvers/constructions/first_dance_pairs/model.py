"""Model of first_dance_pairs: the most dances of n boys and m girls when in every dance at least
one of the pair dances for the first time, and a schedule for them.

Reference: the chosen schedule has boy 1 dance with girls 1..m, then boys 2..n with girl m.
check() verifies by meaning: each dance is a boy in 1..n with a girl in 1..m, one of whom is new,
and there are n + m - 1 dances, the most possible (the first dance brings two newcomers, every
later dance at least one, and there are n + m people).
"""
from model_kit import Reader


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
        n, m = rng.choice([1, 2, 3, rng.randint(1, 100)]), rng.choice([1, 2, 3, rng.randint(1, 100)])
    return f"{n} {m}\n"


def reference(text):
    n, m = read(Reader(text))
    dances = [(1, g) for g in range(1, m + 1)] + [(b, m) for b in range(2, n + 1)]
    return f"{len(dances)}\n" + "".join(f"{b} {g}\n" for b, g in dances)


def check(text, output):
    n, m = read(Reader(text))
    lines = output.split("\n")
    if lines[-1] != "" or not lines[0].isdigit() or int(lines[0]) != len(lines) - 2:
        return "the count does not match the dances"
    if int(lines[0]) != n + m - 1:
        return f"{lines[0]} dances, not the most, {n + m - 1}"
    boys, girls = set(), set()
    for line in lines[1:-1]:
        b, g = map(int, line.split(" "))
        if not (1 <= b <= n and 1 <= g <= m):
            return f"dance {line!r} names someone who is not at the party"
        if b in boys and g in girls:
            return f"dance {line!r} has no one dancing for the first time"
        boys.add(b)
        girls.add(g)
    return None
