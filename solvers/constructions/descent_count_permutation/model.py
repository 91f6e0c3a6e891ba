"""Model of descent_count_permutation: for each pair n k, a permutation of 1..n with exactly k
descents (positions where a value is greater than the next).

Reference: the chosen permutation: the increasing run 1 .. n - k - 1 followed by the decreasing
run n, n - 1, .., n - k. check() verifies by meaning: a permutation of 1..n with exactly k
descents.
"""
from model_kit import Invalid, Reader


def read_one(r):
    n = r.int("n", 1, 100000)
    k = r.int("k", 0, 99999)
    r.require(k < n, "k is not below n")
    return n, k


def read(r):
    pairs = [read_one(r)]
    while not r.at_end():
        pairs.append(read_one(r))
    r.end()
    return pairs


def validate(text):
    return Reader.check(text, read)


def answer(n, k):
    p = list(range(1, n - k)) + list(range(n, n - k - 1, -1))
    return " ".join(map(str, p)) + "\n"


def reference(text):
    return "".join(answer(n, k) for n, k in read(Reader(text)))


def partial(text):
    r, out = Reader(text), []
    try:
        while not r.at_end():
            out.append(answer(*read_one(r)))
    except Invalid:
        pass
    return "".join(out)


def check(text, output):
    pairs = read(Reader(text))
    lines = output.split("\n")
    if len(lines) != len(pairs) + 1 or lines[-1] != "":
        return "not one line per pair"
    for (n, k), line in zip(pairs, lines):
        if line != " ".join(line.split()):
            return f"pair {n} {k}: values not separated by single blanks"
        p = [int(v) for v in line.split()]
        if sorted(p) != list(range(1, n + 1)):
            return f"pair {n} {k}: not a permutation of 1..n"
        d = sum(1 for x, y in zip(p, p[1:]) if x > y)
        if d != k:
            return f"pair {n} {k}: {d} descents"
    return None


def one(rng, size):
    n = rng.choice([100000, rng.randint(1, 100000)]) if size == "max" else \
        rng.choice([1, 2, 3, 5, rng.randint(1, 30)])
    k = rng.choice([0, n - 1, rng.randrange(n), min(1, n - 1)])
    return f"{n} {k}"


def generate(rng, size):
    count = rng.choice([1, 1, 2, 4]) if size == "small" else 2
    return rng.choice(["\n", " "]).join(one(rng, size) for _ in range(count)) + "\n"
