"""Model of three_skill_teams: as many teams of one subject-1, one subject-2 and one subject-3
child as possible, team t taking the t-th child of each subject in input order.

Reference: the chosen answer, built by picking, team after team, the earliest child of each
subject not yet in a team. check() verifies by meaning: the team count equals the smallest
subject count (no more teams are possible, as each needs one child of every subject), each
team's positions are children of subjects 1, 2 and 3 in that order, and no child is used twice;
any children and any order of the teams will do. all_answers lists every answer of small classes.
"""
import re
from itertools import permutations, product
from math import perm
from suite.model_kit import Reader, tokens


def read(r):
    n = r.int("n", 1, 5000)
    t = [r.int("t[i]", 1, 3) for _ in range(n)]
    r.end()
    return t


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 5000 if size == "max" else rng.choice([1, 2, 3, rng.randint(1, 12)])
    weights = rng.choice([(1, 1, 1), (1, 1, 0), (5, 1, 1), (1, 3, 2), (0, 0, 1)])
    if not any(weights):
        weights = (1, 1, 1)
    t = rng.choices([1, 2, 3], weights=weights, k=n)
    return f"{n}\n" + " ".join(map(str, t)) + "\n"


def reference(text):
    t = read(Reader(text))
    queues = {s: [i for i in range(len(t)) if t[i] == s] for s in (1, 2, 3)}
    teams = []
    while all(queues.values()):  # the earliest child of each subject not yet in a team
        teams.append([queues[s].pop(0) for s in (1, 2, 3)])
    return f"{len(teams)}\n" + "".join(f"{a + 1} {b + 1} {c + 1}\n" for a, b, c in teams)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def check(text, output):
    t = read(Reader(text))
    v = plain_ints(tokens(output))
    if not v or len(v) != 1 + 3 * v[0]:
        return "not a count followed by that many teams"
    if v[0] != min(t.count(s) for s in (1, 2, 3)):
        return "not the largest number of teams"
    used = set()
    for team in zip(v[1::3], v[2::3], v[3::3]):
        if [t[i - 1] if 1 <= i <= len(t) else 0 for i in team] != [1, 2, 3]:
            return f"team {team} is not one child of subjects 1, 2, 3 in that order"
        if used & set(team):
            return "a child is in two teams"
        used |= set(team)
    return None


def all_answers(text, cap=20000):
    """Every answer of a few children: the teams, in every order, pair off w children of each
    subject in every way; None beyond cap answers."""
    t = read(Reader(text))
    kids = [[str(i + 1) for i in range(len(t)) if t[i] == s] for s in (1, 2, 3)]
    w = min(map(len, kids))
    total = 1
    for c in kids:
        total *= perm(len(c), w)
    if total > cap:
        return None
    return {
        (str(w),) + tuple(x for team in zip(a, b, c) for x in team)
        for a in permutations(kids[0], w)
        for b in permutations(kids[1], w)
        for c in permutations(kids[2], w)
    }


def small_space():
    """Every class of up to 6 children."""
    return [
        f"{n}\n" + " ".join(map(str, t)) + "\n"
        for n in range(1, 7)
        for t in product((1, 2, 3), repeat=n)
    ]
