"""Model of poster_painting_moves: a shortest plan for a painter on a ladder in front of square k to
paint the n characters of a slogan on squares 1..n (moves LEFT/RIGHT, PRINT c).

Reference: the chosen plan walks to the nearer end first, then to the other end, painting each
square on the way; where both ends are equally near (n odd, k the middle square) the rule is to
go right first when n - k < k, which holds there. check() simulates the plan: the ladder
stays over squares 1..n, each square is painted exactly once and with its own character, and the
plan is as short as any: n paintings plus n - 1 moves plus the walk to the nearer end. A square
may be painted on any visit (on the way to the nearer end as well), so a slogan can have several
shortest plans; all_answers lists them all for slogans of at most 6 squares.
"""
from itertools import product
from suite.model_kit import Reader, tokens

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


def actions(toks):
    """The plan's actions read from its tokens ("LEFT", "RIGHT", "PRINT c"), or None."""
    out, i = [], 0
    while i < len(toks):
        if toks[i] in ("LEFT", "RIGHT"):
            out.append(toks[i])
            i += 1
        elif toks[i] == "PRINT" and i + 1 < len(toks) and len(toks[i + 1]) == 1:
            out.append("PRINT " + toks[i + 1])
            i += 2
        else:
            return None
    return out


def check(text, output):
    n, k, s = read(Reader(text))
    plan = actions(tokens(output))
    if plan is None:
        return "not a list of LEFT, RIGHT and PRINT c actions"
    at, painted = k, set()
    for a in plan:
        if a in ("LEFT", "RIGHT"):
            at += -1 if a == "LEFT" else 1
            if not 1 <= at <= n:
                return "the ladder leaves the slogan"
        else:
            if at in painted or a[6] != s[at - 1]:
                return f"square {at} painted twice or with the wrong character"
            painted.add(at)
    if len(painted) != n:
        return "not every square painted"
    shortest = n + (n - 1) + min(k - 1, n - k)
    return None if len(plan) == shortest else f"{len(plan)} hours, not the fewest {shortest}"


def all_answers(text, cap=20000):
    """Every shortest plan of a slogan of at most 6 squares, by search: at each hour move or paint,
    while the hours left still suffice to paint the rest (each square once, walking to the
    nearer end of the unpainted ones, then to the other)."""
    n, k, s = read(Reader(text))
    if n > 6:
        return None
    shortest = n + (n - 1) + min(k - 1, n - k)
    found = []

    def need(at, left):
        if not left:
            return 0
        lo, hi = min(left), max(left)
        return len(left) + (hi - lo) + min(abs(at - lo), abs(at - hi))

    def extend(plan, at, left):
        if len(found) > cap or len(plan) + need(at, left) > shortest:
            return
        if not left:
            found.append(plan)
            return
        if at in left:
            extend(plan + (("PRINT", s[at - 1]),), at, left - {at})
        if at > 1:
            extend(plan + (("LEFT",),), at - 1, left)
        if at < n:
            extend(plan + (("RIGHT",),), at + 1, left)

    extend((), k, frozenset(range(1, n + 1)))
    if len(found) > cap:
        return None
    return {tuple(t for a in plan for t in a) for plan in found}


def small_space():
    """Every slogan of up to 6 squares written with A and B, from every starting square."""
    return [
        f"{n} {k}\n" + "".join(s) + "\n"
        for n in range(1, 7)
        for k in range(1, n + 1)
        for s in product("AB", repeat=n)
    ]
