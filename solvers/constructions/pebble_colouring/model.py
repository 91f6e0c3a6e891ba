"""Model of pebble_colouring: for each test case, colour the pebbles of n piles with colours 1..k
so that every colour's counts in any two piles differ by at most one, or say NO.

Reference: YES exactly when the largest pile exceeds the smallest by at most k; the chosen
colouring gives the first min pebbles of every pile colour 1 and a pile's extra pebbles 1, 2, 3,
... in turn. check() verifies by meaning: each YES line holds exactly its pile's number of
colours, all in 1..k, and for every colour the per-pile counts differ by at most one; NO only
where the spread exceeds k (then colour counts per pile cannot be balanced: summing the at most
k colours' differences bounds the spread by k). The pebbles of a pile are read in pile order
from the tokens. all_answers lists every answer of tiny test cases.
"""
from collections import Counter
from itertools import product
from suite.model_kit import Reader, Invalid, tokens

COLOURS = [str(c) for c in range(1, 101)]


def read_one(r):
    n = r.int("n", 1, 100)
    k = r.int("k", 1, 100)
    return k, [r.int("a[i]", 1, 100) for _ in range(n)]


def read(r):
    cases = [read_one(r)]
    while not r.at_end():
        cases.append(read_one(r))
    r.end()
    return cases


def validate(text):
    return Reader.check(text, read)


def one(rng, size):
    if size == "max":
        n, k = 100, rng.choice([100, 1, rng.randint(1, 100)])
        lo = rng.choice([1, rng.randint(1, 100)])
        hi = min(100, lo + rng.choice([k, k + 1, 99]))
        a = [rng.randint(lo, hi) for _ in range(n)]
        a[0], a[-1] = lo, hi
    elif rng.random() < 0.4:  # tiny piles and few colours: every colouring can be listed
        n, k = rng.randint(1, 3), rng.randint(1, 2)
        a = [rng.randint(1, 3) for _ in range(n)]
    else:
        n, k = rng.choice([1, 2, rng.randint(1, 6)]), rng.choice([1, 2, rng.randint(1, 6), 100])
        lo = rng.choice([1, 100, rng.randint(1, 10)])
        hi = min(100, lo + rng.choice([0, k - 1, k, k + 1, rng.randint(0, 9)]))
        a = [rng.choice([lo, hi, rng.randint(lo, hi)]) for _ in range(n)]
    return f"{n} {k}\n" + " ".join(map(str, a))


def generate(rng, size):
    count = rng.choice([1, 1, 2, 3]) if size == "small" else 3
    return "\n".join(one(rng, size) for _ in range(count)) + "\n"


def answer(k, a):
    low = min(a)
    if max(a) - low > k:
        return "NO\n"
    lines = [[1] * low + list(range(1, s - low + 1)) for s in a]
    return "YES\n" + "".join(" ".join(map(str, line)) + "\n" for line in lines)


def reference(text):
    return "".join(answer(k, a) for k, a in read(Reader(text)))


def partial(text):
    r, out = Reader(text), []
    try:
        while not r.at_end():
            out.append(answer(*read_one(r)))
    except Invalid:
        pass
    return "".join(out)


def balanced(piles, k):
    """Whether every colour's counts in any two piles differ by at most one."""
    counts = [Counter(p) for p in piles]
    return all(max(c[x] for c in counts) - min(c[x] for c in counts) <= 1 for x in range(1, k + 1))


def check(text, output):
    toks, at = tokens(output), 0
    for number, (k, a) in enumerate(read(Reader(text)), start=1):
        possible = max(a) - min(a) <= k
        head = toks[at] if at < len(toks) else None
        at += 1
        if head == "NO":
            if possible:
                return f"test case {number}: NO where a colouring exists"
            continue
        if head != "YES":
            return f"test case {number}: expected YES or NO, got {head!r}"
        colours = toks[at : at + sum(a)]
        at += sum(a)
        if len(colours) != sum(a) or not all(c in COLOURS[:k] for c in colours):
            return f"test case {number}: not {sum(a)} colours in 1..{k}"
        piles, start = [], 0
        for s in a:
            piles.append([int(c) for c in colours[start : start + s]])
            start += s
        if not balanced(piles, k):
            return f"test case {number}: a colour's counts differ by more than one"
    return None if at == len(toks) else "more output than the test cases ask for"


def all_answers(text, cap=20000):
    """Every answer of tiny test cases: each pebble's colour tried from 1..k where there are at
    most cap colourings to try in all; None beyond."""
    cases = read(Reader(text))
    tries = 1
    for k, a in cases:
        if max(a) - min(a) <= k:
            tries *= k ** sum(a)
    if tries > cap:
        return None
    each = []
    for k, a in cases:
        if max(a) - min(a) > k:
            each.append([("NO",)])
            continue
        right = []
        for colours in product(COLOURS[:k], repeat=sum(a)):
            piles, start = [], 0
            for s in a:
                piles.append([int(c) for c in colours[start : start + s]])
                start += s
            if balanced(piles, k):
                right.append(("YES",) + colours)
        each.append(right)
    return {sum(choice, ()) for choice in product(*each)}


def small_space():
    """Every single test case of one or two piles of up to 5 pebbles with up to 3 colours, and
    of three piles of up to 4 pebbles with up to 2 colours."""
    out = []
    for n, k_top, size_top in ((1, 3, 5), (2, 3, 5), (3, 2, 4)):
        for k in range(1, k_top + 1):
            for a in product(range(1, size_top + 1), repeat=n):
                out.append(f"{n} {k}\n" + " ".join(map(str, a)) + "\n")
    return out
