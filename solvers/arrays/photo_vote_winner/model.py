"""Model of photo_vote_winner: the photo with the most likes; among photos tied on that count,
the one that reached the count first (its last like came first).

Reference: the likes are replayed one by one with a tally per photo; the leader is the photo
whose tally is highest, and a tie goes to the photo whose tally reached that value earliest.
"""
import itertools
import re

from suite.model_kit import Reader

UNREACHED = {"n max": "99999999 likes in the input (about 700 MB)"}


WHITE_RUN = re.compile("[ \t\n\v\f\r]+")
PLAIN = re.compile(r"[+-]?[0-9]+")


def ints(r, name, count, lo, hi):
    """count integers named name in lo..hi, as r.int reads them; a long run of plain integers
    is read in one sweep (its values are not recorded one by one), anything else one by one."""
    if count > 1000:
        start = r.pos
        r.skip_white()
        tokens = WHITE_RUN.split(r.text[r.pos :], maxsplit=count)
        head = tokens[:count]
        if len(head) == count and all(PLAIN.fullmatch(t) for t in head):
            values = list(map(int, head))
            if lo <= min(values) and max(values) <= hi:
                r._record(name, min(values), lo, hi)
                r._record(name, max(values), lo, hi)
                r.pos = len(r.text) - (len(tokens[count]) if len(tokens) > count else 0)
                return values
        r.pos = start
    return [r.int(name, lo, hi) for _ in range(count)]


def read(r):
    n = r.int("n", 1, 99999999)
    x = ints(r, "x[i]", n, 1, 1000000)
    r.end()
    return n, x


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = 30000
        ids = rng.choice([[1, 1000000], [rng.randint(1, 1000000) for _ in range(50)]])
        x = [rng.choice(ids) for _ in range(n)]
        return f"{n}\n{' '.join(map(str, x))}\n"
    n = rng.choice([1, 2, 3, 4, rng.randint(1, 10), rng.randint(1, 30)])
    ids = rng.choice(
        [
            [1],
            [1, 2],
            [1, 2, 3],
            [1000000],
            [1, 1000000, 999999],
            [rng.randint(1, 1000000) for _ in range(4)],
        ]
    )
    x = [rng.choice(ids) for _ in range(n)]
    return f"{n}\n{' '.join(map(str, x))}\n"


def reference(text):
    n, x = read(Reader(text))
    tally = {}
    reached = {}  # (photo, count) -> position where the photo reached that count
    for pos, photo in enumerate(x, 1):
        tally[photo] = tally.get(photo, 0) + 1
        reached[(photo, tally[photo])] = pos
    best = max(tally.values())
    winner = min((p for p in tally if tally[p] == best), key=lambda p: reached[(p, best)])
    return f"{winner}\n"


def small_space():
    """Every 1 to 5 likes for photos 1..3."""
    for n in range(1, 6):
        for x in itertools.product(range(1, 4), repeat=n):
            yield f"{n}\n{' '.join(map(str, x))}\n"
