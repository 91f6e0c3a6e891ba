"""Model of three_skill_teams: as many teams of one subject-1, one subject-2 and one subject-3
child as possible, team t taking the t-th child of each subject in input order.

Reference: the chosen answer, built by picking, team after team, the earliest child of each
subject not yet in a team. check() verifies by meaning: the team count equals the smallest
subject count (no more teams are possible, as each needs one child of every subject), each
team's positions are children of subjects 1, 2 and 3 in that order, and no child is used twice.
"""
from model_kit import Reader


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
    while all(queues.values()):   # the earliest child of each subject not yet in a team
        teams.append([queues[s].pop(0) for s in (1, 2, 3)])
    return f"{len(teams)}\n" + "".join(f"{a + 1} {b + 1} {c + 1}\n" for a, b, c in teams)


def check(text, output):
    t = read(Reader(text))
    lines = output.split("\n")
    if lines[-1] != "" or not lines[0].isdigit():
        return "not a count followed by lines"
    w = int(lines[0])
    if w != min(t.count(s) for s in (1, 2, 3)) or len(lines) != w + 2:
        return "not the largest number of teams"
    used = set()
    for line in lines[1:-1]:
        team = [int(v) for v in line.split(" ")]
        if len(team) != 3 or [t[i - 1] if 1 <= i <= len(t) else 0 for i in team] != [1, 2, 3]:
            return f"team {line!r} is not one child of subjects 1, 2, 3"
        if used & set(team):
            return "a child is in two teams"
        used |= set(team)
    return None
