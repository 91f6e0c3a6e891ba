"""Model of dance_colour_assignment: colours 1, 2, 3 for n dancers so that the three dancers of
every dance wear three different colours (a dancer who never dances gets 0).

Reference: the chosen colouring takes the dances in order; a dance of three newcomers gets 1, 2,
3 in input order; a dance with one earlier dancer gives its two newcomers, in input order, the two
other colours (after colour 1: 2 then 3; after 2: 1 then 3; after 3: 2 then 1). check() verifies
by meaning: every dance shows three different colours from 1..3; a dancer who never dances is
bound by no dance, so any of 0 (the chosen "no colour") and 1..3 is right for him. all_answers
lists every colouring of small shows.
"""
from itertools import permutations, product
from suite.model_kit import Reader, tokens

INT_MAX = 2**31 - 1
UNREACHED = {
    "m max": "every dance brings at least two newcomers, so a valid show has at most "
    "(n - 1) / 2 <= 49999 dances"
}


def read(r):
    n = r.int("n", 1, 100000)
    m = r.int("m", 0, INT_MAX)
    seen = set()
    dances = []
    for _ in range(m):
        d = [r.int("dancer", 1, n) for _ in range(3)]
        r.require(len(set(d)) == 3, "a dance names one dancer twice")
        r.require(sum(x in seen for x in d) <= 1, "two dancers of a dance danced before")
        seen.update(d)
        dances.append(d)
    r.end()
    return n, dances


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 100000 if size == "max" else rng.choice([1, 2, 3, 4, 5, rng.randint(3, 15)])
    fresh = list(range(1, n + 1))
    rng.shuffle(fresh)
    used, dances = [], []
    # at the largest n the dancers are drawn from all of 1..n, but the show stays short so that
    # the model reads it quickly (the case table holds the longest show)
    want = rng.choice([0, 1, n, rng.randint(0, n)]) if size == "small" else 500
    while len(dances) < want and len(fresh) >= 2:
        if used and len(fresh) >= 2 and rng.random() < 0.8:
            d = [rng.choice(used), fresh.pop(), fresh.pop()]
        elif len(fresh) >= 3:
            d = [fresh.pop(), fresh.pop(), fresh.pop()]
        else:
            break
        rng.shuffle(d)
        used += d
        dances.append(d)
    return f"{n} {len(dances)}\n" + "".join(f"{a} {b} {c}\n" for a, b, c in dances)


def reference(text):
    n, dances = read(Reader(text))
    colour = [0] * (n + 1)
    after = {1: (2, 3), 2: (1, 3), 3: (2, 1)}
    for d in dances:
        old = [x for x in d if colour[x]]
        if not old:
            for x, c in zip(d, (1, 2, 3)):
                colour[x] = c
        else:
            for x, c in zip([x for x in d if x != old[0]], after[colour[old[0]]]):
                colour[x] = c
    return "".join(f"{c} " for c in colour[1:])


def check(text, output):
    n, dances = read(Reader(text))
    toks = tokens(output)
    if len(toks) != n or not all(t in ("0", "1", "2", "3") for t in toks):
        return f"not {n} colours"
    colour = [0] + [int(t) for t in toks]
    for d in dances:
        if sorted(colour[x] for x in d) != [1, 2, 3]:
            return f"dance {d} does not show the colours 1, 2 and 3"
    return None


def all_answers(text, cap=5000):
    """Every colouring: dance by dance, the newcomers take the missing colours in either order
    (all six orders for a dance of newcomers); non-dancers 0..3. None beyond cap colourings."""
    n, dances = read(Reader(text))
    dancing = {x for d in dances for x in d}
    colourings = [{}]
    for d in dances:
        nxt = []
        for c in colourings:
            old = [x for x in d if x in c]
            rest = [v for v in (1, 2, 3) if v not in {c[x] for x in old}]
            for order in permutations(rest):
                e = dict(c)
                e.update(zip([x for x in d if x not in c], order))
                nxt.append(e)
        colourings = nxt
        if len(colourings) > cap:
            return None
    if len(colourings) * 4 ** (n - len(dancing)) > cap:
        return None
    idle = [x for x in range(1, n + 1) if x not in dancing]
    out = set()
    for c in colourings:
        for extra in product("0123", repeat=len(idle)):
            e = {x: str(c[x]) for x in c}
            e.update(zip(idle, extra))
            out.add(tuple(e[x] for x in range(1, n + 1)))
    return out


def small_space():
    """Every show of up to 5 dancers: no dance, one dance, or (5 dancers) two dances."""
    out = []
    for n in range(1, 6):
        out.append(f"{n} 0\n")
        for first in permutations(range(1, n + 1), 3):
            out.append(f"{n} 1\n" + " ".join(map(str, first)) + "\n")
            if n == 5:
                for second in permutations(range(1, 6), 3):
                    if sum(x in first for x in second) == 1:
                        out.append(
                            "5 2\n"
                            + " ".join(map(str, first))
                            + "\n"
                            + " ".join(map(str, second))
                            + "\n"
                        )
    return out
