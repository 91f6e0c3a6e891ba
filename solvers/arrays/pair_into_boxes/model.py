"""Model of pair_into_boxes: the smallest common capacity of k boxes holding n objects (sorted
sizes), at most two objects per box.

Reference: on small instances with sizes of zero or more, every packing is tried in which each
box holds one or two objects while objects remain for it (so exactly n - k boxes hold two when
n > k); the capacity a packing needs is its largest box total. Other instances use the stated
packing: the 2(n - k) smallest objects paired smallest with largest, the rest alone. The input
admits negative sizes, which no packing argument covers (pairing -1 with 1 and leaving 0 alone
needs capacity 0, the stated packing 1): for them the answer is defined as the stated one, the
larger of the largest object and the largest pair sum.
"""
import itertools

from suite.model_kit import Reader

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def read(r):
    n = r.int("n", 1, 100001)
    k = r.int("k", (n + 1) // 2, INT_MAX)
    s = [r.int("s[i]", INT_MIN, INT_MAX) for _ in range(n)]
    r.require(all(s[i] <= s[i + 1] for i in range(n - 1)), "sizes are not in non-decreasing order")
    r.end()
    return n, k, s


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([100001, 20000])
        k = rng.choice([(n + 1) // 2, n, INT_MAX, rng.randint((n + 1) // 2, n)])
        s = sorted(rng.choice([INT_MIN, INT_MAX, rng.randint(0, INT_MAX)]) for _ in range(n))
        return f"{n} {k}\n{' '.join(map(str, s))}\n"
    n = rng.choice([1, 2, 3, 4, rng.randint(1, 7), rng.randint(1, 8)])
    k = rng.choice(
        [(n + 1) // 2, (n + 1) // 2, n, n + 1, INT_MAX, rng.randint((n + 1) // 2, n + 1)]
    )
    pool = rng.choice(
        [
            [1, 2, 3],
            [2, 5, 9],
            [0],
            [INT_MAX],
            [INT_MIN, INT_MAX],
            [rng.randint(0, 20) for _ in range(4)],
            [INT_MIN, -1, 0, 1],
        ]
    )
    s = sorted(rng.choice(pool) for _ in range(n))
    return f"{n} {k}\n{' '.join(map(str, s))}\n"


def packings(objs, pairs):
    """Every way to choose `pairs` disjoint pairs among objs; the rest stand alone: box totals."""
    if pairs == 0:
        yield list(objs)
        return
    first, rest = objs[0], objs[1:]
    if len(rest) >= 2 * pairs - 1:
        for i in range(len(rest)):
            for sub in packings(rest[:i] + rest[i + 1 :], pairs - 1):
                yield [first + rest[i]] + sub
    if len(rest) >= 2 * pairs:
        for sub in packings(rest, pairs):
            yield [first] + sub


def reference(text):
    n, k, s = read(Reader(text))
    q = max(0, n - k)
    if n <= 8 and s[0] >= 0:
        return str(min(max(boxes) for boxes in packings(s, q)))
    # the larger of the largest object and the largest pair sum (the same as the largest box
    # total when no size is negative)
    return str(max([s[-1]] + [s[p] + s[2 * q - 1 - p] for p in range(q)]))


def small_space():
    """Every sorted row of 1 to 4 sizes in 1..4 with k from n/2 up to n + 1 boxes."""
    for n in range(1, 5):
        for s in itertools.combinations_with_replacement(range(1, 5), n):
            for k in range((n + 1) // 2, n + 2):
                yield f"{n} {k}\n{' '.join(map(str, s))}\n"
