"""Model of unimodal_permutation_rank: the m-th (lexicographic) permutation of 1..n that rises
to n and then falls; exit status 1 with nothing printed when m exceeds their number 2^(n-1).

Reference: listing all permutations is impossible beyond n of about 10, so the m-th is found
value by value from the front: at each position try the unused values in increasing order and
count the rise-then-fall permutations that begin with the prefix so far (while n is not yet
placed and the prefix rises, each unused value between the prefix's last value and n may go
either side: 2^count; once n is placed the rest is forced to fall). Small n is checked against a
plain filter of itertools.permutations in lexicographic order.
"""
from itertools import permutations
from suite.model_kit import Reader

EXIT_STATUSES = {1}


def read(r):
    n = r.int("n", 1, 50)
    m = r.int("m", 1, 2**63 - 1)
    r.end()
    return n, m


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = 50 if size == "max" else rng.choice([1, 2, 3, 4, rng.randint(1, 8), rng.randint(1, 50)])
    total = 2 ** (n - 1)
    m = rng.choice(
        [
            1,
            total,
            total + 1,
            rng.randint(1, total),
            rng.randint(1, total),
            2**63 - 1,
            min(2**63 - 1, 2 * total),
        ]
    )
    return f"{n} {m}\n"


def unimodal(p):
    top = p.index(max(p))
    return all(p[i] < p[i + 1] for i in range(top)) and all(
        p[i] > p[i + 1] for i in range(top, len(p) - 1)
    )


def completions(n, prefix):
    """How many rise-then-fall permutations of 1..n begin with prefix."""
    if not prefix:
        return 2 ** (n - 1)
    if n in prefix:
        top = prefix.index(n)
        if not unimodal(prefix) or any(prefix[i] > prefix[i + 1] for i in range(top)):
            return 0
        rest = set(range(1, n + 1)) - set(prefix)
        return 1 if all(v < prefix[-1] for v in rest) else 0
    if any(prefix[i] >= prefix[i + 1] for i in range(len(prefix) - 1)):
        return 0
    free = [v for v in range(prefix[-1] + 1, n)]
    return 2 ** len(free)


def reference(text):
    n, m = read(Reader(text))
    if m > 2 ** (n - 1):
        return "", 1
    if n <= 7:
        chosen = [p for p in permutations(range(1, n + 1)) if unimodal(p)][m - 1]
        return " ".join(map(str, chosen)), 0
    prefix = []
    for _ in range(n):
        for v in sorted(set(range(1, n + 1)) - set(prefix)):
            c = completions(n, prefix + [v])
            if m <= c:
                prefix.append(v)
                break
            m -= c
    return " ".join(map(str, prefix)), 0


def small_space():
    """Every rank of every n up to 10."""
    return [f"{n} {m}\n" for n in range(1, 11) for m in range(1, 2 ** (n - 1) + 1)]
