"""Model of sorting_swap_pairs: at most m(m - 1)/2 index pairs (i, j) that sort n arrays of length
m at once (ascending for k = 0, descending for k = 1), each pair exchanging positions i and j
where the element at i is greater than the one at j.

Reference: the chosen list is every pair i < j in lexicographic order, each written j i for
descending order. check() applies the pairs: they must sort the input's arrays (the first 20
distinct ones, to keep large inputs quick) and, for m <= 10, every array of 0s and 1s, which by
the 0-1 principle means every array at all; and there must be no more than m(m - 1)/2 of them.
"""
from itertools import product
from model_kit import Reader, INTEGER

INT_MIN, INT_MAX = -2 ** 31, 2 ** 31 - 1


def read(r):
    n = r.int("n", 1, 1000)
    m = r.int("m", 1, 100)
    k = r.int("k", 0, 1)
    arrays = [[r.int("a[i][j]", INT_MIN, INT_MAX) for _ in range(m)] for _ in range(n)]
    r.end()
    return m, k, arrays


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n, m = 1000, 100
    else:
        n, m = rng.choice([1, 2, rng.randint(1, 5)]), rng.choice([1, 2, 3, rng.randint(1, 8)])
    k = rng.randint(0, 1)
    pool = rng.choice([[0, 1], [INT_MIN, INT_MAX, 0], list(range(-5, 6))])
    rows = [" ".join(str(rng.choice(pool)) for _ in range(m)) for _ in range(n)]
    return f"{n} {m} {k}\n" + "\n".join(rows) + "\n"


def quick(text):
    """m, k and the arrays of an input already found valid (a plain split: large inputs are
    read strictly once only, by validate)."""
    v = [int(t) for t in INTEGER.findall(text)]
    n, m, k = v[:3]
    return m, k, [v[3 + i * m:3 + (i + 1) * m] for i in range(n)]


def reference(text):
    m, k, _ = quick(text)
    pairs = [(j, i) if k else (i, j) for i in range(1, m + 1) for j in range(i + 1, m + 1)]
    return f"{len(pairs)}\n" + "".join(f"{i} {j}\n" for i, j in pairs)


def check(text, output):
    m, k, arrays = quick(text)
    lines = output.split("\n")
    if lines[-1] != "" or not lines[0].isdigit() or int(lines[0]) != len(lines) - 2:
        return "the count does not match the pairs"
    if int(lines[0]) > m * (m - 1) // 2:
        return "more than m(m - 1)/2 pairs"
    pairs = [tuple(int(v) - 1 for v in line.split(" ")) for line in lines[1:-1]]
    if any(len(p) != 2 or not all(0 <= v < m for v in p) for p in pairs):
        return "a pair is not two positions in 1..m"
    tests = list(dict.fromkeys(map(tuple, arrays)))[:20]
    if m <= 10:
        tests += list(product((0, 1), repeat=m))
    for a in tests:
        a = list(a)
        for i, j in pairs:
            if a[i] > a[j]:
                a[i], a[j] = a[j], a[i]
        if a != sorted(a, reverse=bool(k)):
            return f"the pairs leave {a} unsorted"
    return None
