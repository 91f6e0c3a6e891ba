"""Model of pebble_colouring: for each test case, colour the pebbles of n piles with colours 1..k
so that every colour's counts in any two piles differ by at most one, or say NO.

Reference: YES exactly when the largest pile exceeds the smallest by at most k; the chosen
colouring gives the first min pebbles of every pile colour 1 and a pile's extra pebbles 1, 2, 3,
... in turn. check() verifies by meaning: each YES line holds exactly its pile's number of
colours, all in 1..k, and for every colour the per-pile counts differ by at most one; NO only
where the spread exceeds k (then colour counts per pile cannot be balanced: summing the at most
k colours' differences bounds the spread by k).
"""
from collections import Counter
from model_kit import Reader, Invalid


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


def check(text, output):
    lines = output.split("\n")
    if lines[-1] != "":
        return "output does not end with a newline"
    at = 0
    for k, a in read(Reader(text)):
        possible = max(a) - min(a) <= k
        head = lines[at]
        at += 1
        if head == "NO":
            if possible:
                return "NO where a colouring exists"
            continue
        if head != "YES":
            return f"expected YES or NO, got {head!r}"
        counts = []
        for s in a:
            line = lines[at]
            at += 1
            colours = line.split(" ")
            if len(colours) != s or not all(c.isdigit() and 1 <= int(c) <= k for c in colours):
                return f"pile line {line!r} is not {s} colours in 1..{k}"
            counts.append(Counter(int(c) for c in colours))
        for c in range(1, k + 1):
            got = [cnt[c] for cnt in counts]
            if max(got) - min(got) > 1:
                return f"colour {c} counts differ by more than one"
    return None if at == len(lines) - 1 else "extra lines"
