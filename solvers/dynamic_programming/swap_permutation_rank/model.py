"""Model of swap_permutation_rank: for each pair n k until the end of input, the k-th permutation
in lexicographic order of 1..n among those made only of fixed points and swaps of neighbours.

Reference: for n <= 12, build every such permutation, sort them and take the k-th. Longer ones
are too many to list (5 * 10^10 for n = 52); there the reference unranks position by position:
the next value is the smaller choice (a fixed point) when at least k permutations complete it,
each completion count found by a memoised count of the ways to cover the remaining positions with
singles and neighbour pairs. The k-th permutation is one, so the answer is unique and compared
with the reference.
"""
from functools import lru_cache

from suite.model_kit import Invalid, Reader


@lru_cache(maxsize=None)
def completions(length):
    """Permutations of `length` positions made of fixed points and neighbour swaps."""
    if length <= 1:
        return 1
    return completions(length - 1) + completions(length - 2)


def read_pair(r):
    n = r.int("n", 1, 52)
    k = r.int("k", 1, completions(n))
    return n, k


def read(r):
    pairs = []
    while not r.at_end():
        pairs.append(read_pair(r))
    r.end()
    return pairs


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    count = rng.choice([1, 1, 2, 5]) if size == "small" else 40
    lines = []
    for _ in range(count):
        n = (
            rng.choice([52, 51, 50])
            if size == "max"
            else rng.choice([1, 2, 3, 4, 12, rng.randint(1, 12), rng.randint(1, 52)])
        )
        top = completions(n)
        k = rng.choice([1, top, max(1, top - 1), rng.randint(1, top)])
        lines.append(f"{n} {k}\n")
    return "".join(lines)


def all_permutations(n):
    found = []

    def grow(prefix):
        i = len(prefix)
        if i == n:
            found.append(tuple(prefix))
            return
        grow(prefix + [i + 1])
        if i + 2 <= n:
            grow(prefix + [i + 2, i + 1])

    grow([])
    return sorted(found)


def kth(n, k):
    if n <= 12:
        return all_permutations(n)[k - 1]
    perm, i = [], 0
    while i < n:
        if completions(n - i - 1) >= k:
            perm.append(i + 1)
            i += 1
        else:
            k -= completions(n - i - 1)
            perm += [i + 2, i + 1]
            i += 2
    return tuple(perm)


def answer(n, k):
    return "".join(f"{v} " for v in kth(n, k)) + "\n"


def reference(text):
    return "".join(answer(n, k) for n, k in read(Reader(text)))


def partial(text):
    r = Reader(text)
    out = []
    try:
        while not r.at_end():
            out.append(answer(*read_pair(r)))
    except Invalid:
        pass
    return "".join(out)


def small_space():
    """Every rank of every length 1..9, one pair to an input."""
    return [f"{n} {k}\n" for n in range(1, 10) for k in range(1, completions(n) + 1)]
