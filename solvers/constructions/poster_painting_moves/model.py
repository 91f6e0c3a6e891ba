"""Model of poster_painting_moves: a shortest plan for a painter on a ladder in front of square k to
paint the n characters of a slogan on squares 1..n (moves LEFT/RIGHT, PRINT c).

Reference: the chosen plan walks to the nearer end first, then to the other end, painting each
square on the way; where both ends are equally near (n odd, k the middle square) the rule is to
go right first when n - k < k, which holds there. check() simulates the plan: the ladder
stays over squares 1..n, each square is painted exactly once and with its own character, and the
plan is as short as any: n paintings plus n - 1 moves plus the walk to the nearer end.
"""
from model_kit import Reader

PRINTABLE = "".join(chr(c) for c in range(33, 127))


def read(r):
    n = r.int("n", 1, 100)
    k = r.int("k", 1, n)
    s = r.word("slogan", PRINTABLE, n, n)
    r.end()
    return n, k, s


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, 4, 5, 6, rng.randint(1, 12)])
    k = rng.choice([1, n, (n + 1) // 2, n // 2 + 1, max(1, n // 2), rng.randint(1, n)])
    alphabet = rng.choice(["AB", PRINTABLE, "!~09az"])
    return f"{n} {k}\n" + "".join(rng.choice(alphabet) for _ in range(n)) + "\n"


def reference(text):
    n, k, s = read(Reader(text))
    if k - 1 < n - k:
        plan = ["LEFT"] * (k - 1) + [f"PRINT {s[0]}"]
        for i in range(1, n):
            plan += ["RIGHT", f"PRINT {s[i]}"]
    else:
        plan = ["RIGHT"] * (n - k) + [f"PRINT {s[n - 1]}"]
        for i in range(n - 2, -1, -1):
            plan += ["LEFT", f"PRINT {s[i]}"]
    return "".join(a + "\n" for a in plan)


def check(text, output):
    n, k, s = read(Reader(text))
    if not output.endswith("\n"):
        return "the last action has no newline"
    actions = output[:-1].split("\n")
    at, painted = k, {}
    for a in actions:
        if a in ("LEFT", "RIGHT"):
            at += -1 if a == "LEFT" else 1
            if not 1 <= at <= n:
                return "the ladder leaves the slogan"
        elif len(a) == 7 and a.startswith("PRINT "):
            if at in painted or a[6] != s[at - 1]:
                return f"square {at} painted twice or with the wrong character"
            painted[at] = a[6]
        else:
            return f"unknown action {a!r}"
    if len(painted) != n:
        return "not every square painted"
    shortest = n + (n - 1) + min(k - 1, n - k)
    return None if len(actions) == shortest else f"{len(actions)} hours, not the fewest {shortest}"
