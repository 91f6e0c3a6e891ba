"""Model of uniform_clashes: how many games force the host into its away uniform, every team
hosting every other team once: a game of host i and guest j clashes when home_i = away_j.

Reference: every game (host, guest) with host != guest is listed and tested.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 2, 30)
    teams = []
    for _ in range(n):
        home = r.int("home", INT_MIN, INT_MAX)
        away = r.int("away", INT_MIN, INT_MAX)
        r.require(home != away, "a team's two colours are equal")
        teams.append((home, away))
    r.end()
    return n, teams


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 30 if size == "max" else rng.choice([2, 2, 3, 4, rng.randint(2, 10), rng.randint(2, 30)])
    pool = rng.choice(
        [
            [1, 2],
            [1, 2, 3],
            [INT_MIN, INT_MAX],
            [INT_MIN, INT_MAX, 0],
            [rng.randint(INT_MIN, INT_MAX) for _ in range(4)],
        ]
    )
    teams = []
    for _ in range(n):
        h, a = rng.sample(pool, 2)
        teams.append((h, a))
    return f"{n}\n" + "".join(f"{h} {a}\n" for h, a in teams)


def reference(text):
    n, teams = read(Reader(text))
    games = [(i, j) for i in range(n) for j in range(n) if i != j]
    return str(sum(1 for i, j in games if teams[i][0] == teams[j][1]))


def small_space():
    """Every 2 or 3 teams with two different colours in 1..3."""
    kits = [(h, a) for h in range(1, 4) for a in range(1, 4) if h != a]
    for n in (2, 3):
        for teams in itertools.product(kits, repeat=n):
            yield f"{n}\n" + "".join(f"{h} {a}\n" for h, a in teams)
