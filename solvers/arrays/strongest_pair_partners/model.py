"""Model of strongest_pair_partners: 2n people are paired by repeatedly joining the strongest
pair of two people both still without a partner; prints each person's partner.

Reference: plain repetition of the rule: look through every pair of two free people, join the
strongest, until everyone has a partner (on large instances the pairs are looked through in
descending order of strength once, skipping pairs with a partnered member).
The answer is unique. check() verifies the output is a pairing in which every pair left apart has
a member joined by a stronger pair (with distinct strengths, only the rule's pairing has that
property: the strongest pair must be joined, then the strongest among the rest, and so on).
"""
import itertools
import re
from functools import lru_cache

from suite.model_kit import Reader, tokens

SMAX = 1000000


WHITE_RUN = re.compile("[ \t\n\v\f\r]+")
PLAIN = re.compile(r"[+-]?[0-9]+")
NUMBER = re.compile(r"0|-?[1-9][0-9]*")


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
    n = r.int("n", 1, 400)
    values = iter(ints(r, "s", n * (2 * n - 1), 1, SMAX))  # row i = 2..2n: (i, 1) .. (i, i-1)
    s = {(i, j): next(values) for i in range(2, 2 * n + 1) for j in range(1, i)}
    r.require(len(set(s.values())) == len(s), "strengths are not distinct")
    r.end()
    return n, s


@lru_cache(maxsize=2)
def parse(text):
    """read() once per text: reference and check share it (a full instance has 319600 values)."""
    return read(Reader(text))


def validate(text):
    return Reader.check(text, read)


def render(n, s):
    lines = [str(n)]
    for i in range(2, 2 * n + 1):
        lines.append(" ".join(str(s[(i, j)]) for j in range(1, i)))
    return "\n".join(lines) + "\n"


def generate(rng, size):
    if size == "max":  # the full 400 now and then: reading 319600 values takes the model a while
        n = rng.choice([400, 100, 60])
    else:
        n = rng.choice([1, 1, 2, 2, 3, rng.randint(1, 6)])
    pairs = [(i, j) for i in range(2, 2 * n + 1) for j in range(1, i)]
    if size == "max" or rng.random() < 0.5:
        vals = rng.sample(range(1, SMAX + 1), len(pairs))
    else:
        vals = rng.sample(range(1, len(pairs) + 3), len(pairs))
    if rng.random() < 0.5:
        vals[rng.randrange(len(vals))] = SMAX if SMAX not in vals else vals[0]
    if rng.random() < 0.3 and 1 not in vals:
        vals[rng.randrange(len(vals))] = 1
    return render(n, dict(zip(pairs, vals)))


def reference(text):
    n, s = parse(text)
    partner = [0] * (2 * n + 1)
    if n <= 8:
        for _ in range(n):
            free = [(v, p) for p, v in s.items() if not partner[p[0]] and not partner[p[1]]]
            v, (i, j) = max(free)
            partner[i], partner[j] = j, i
    else:
        for v, (i, j) in sorted(((v, p) for p, v in s.items()), reverse=True):
            if not partner[i] and not partner[j]:
                partner[i], partner[j] = j, i
    return "".join(f"{partner[k]} " for k in range(1, 2 * n + 1)) + "\n"


def all_answers(text):
    """The one right answer (the rule's pairing), for small instances."""
    n, s = parse(text)
    return {tuple(tokens(reference(text)))} if n <= 8 else None


def check(text, output):
    n, s = parse(text)
    words = tokens(output)
    if not all(NUMBER.fullmatch(w) for w in words):
        return "not a list of numbers"
    p = [0] + [int(w) for w in words]
    if len(p) != 2 * n + 1:
        return "wrong number of partners"
    for k in range(1, 2 * n + 1):
        if not 1 <= p[k] <= 2 * n or p[k] == k or p[p[k]] != k:
            return f"person {k} has no consistent partner"
    # With distinct strengths, the pairing built by the rule is the only one in which every
    # pair left apart has a member joined by a stronger pair.
    joined = [0] + [s[(max(k, p[k]), min(k, p[k]))] for k in range(1, 2 * n + 1)]
    for (i, j), w in s.items():
        if p[i] != j and joined[i] < w and joined[j] < w:
            return f"pair ({i}, {j}) of strength {w} was left apart while both had weaker partners"
    return None


def small_space():
    """Every instance of two people (strengths 1..3) and of four (strengths 1..6 in every order)."""
    for s in range(1, 4):
        yield f"1\n{s}\n"
    for v in itertools.permutations(range(1, 7)):
        yield f"2\n{v[0]}\n{v[1]} {v[2]}\n{v[3]} {v[4]} {v[5]}\n"
