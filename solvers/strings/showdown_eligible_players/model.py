"""Model of showdown_eligible_players: the players at a card table who may show their hands: a
player who has not folded may, when every other player is all in ('A') or folded ('F').

Reference: for each player not folded, the count of 'I' players among the others must be zero;
characters other than 'A', 'I' and 'F' among the n are no players.
"""
import itertools

from suite.model_kit import Reader, WHITE

INT_MAX = 2**31 - 1
UNREACHED = {"n max": "an input of 2147483647 status characters"}


def read(r):
    n = r.int("n", 0, INT_MAX)
    r.char("line break", WHITE, skip=False)
    r.require(len(r.text) - r.pos >= n, "fewer than n statuses")
    statuses = r.text[r.pos : r.pos + n]
    r.pos += n
    r.end()
    return [c for c in statuses if c in "AIF"]


def validate(text):
    return Reader.check(text, read)


def reference(text):
    players = read(Reader(text))
    ins = players.count("I")
    may = sum(1 for p in players if p != "F" and ins - (p == "I") == 0)
    return str(may)


def generate(rng, size):
    n = (
        rng.choice([100000, 99999])
        if size == "max"
        else rng.choice([0, 1, 2, 3, 5, rng.randint(1, 20)])
    )
    pool = rng.choice(["AIF", "AF", "A", "F", "AFFI", "AIF\n x"])
    statuses = "".join(rng.choice(pool) for _ in range(n))
    if size != "max" and rng.random() < 0.3 and n:  # exactly one 'I' somewhere
        statuses = statuses.replace("I", "A")
        i = rng.randrange(n)
        statuses = statuses[:i] + "I" + statuses[i + 1 :]
    return str(n) + rng.choice(["\n", "\n", " ", "\t"]) + statuses + rng.choice(["\n", ""])


def small_space():
    """Every table of 1 to 6 players."""
    for length in range(1, 7):
        for w in itertools.product("AIF", repeat=length):
            w = "".join(w)
            yield f"{length}\n{w}\n"
