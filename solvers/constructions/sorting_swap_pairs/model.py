"""Model of sorting_swap_pairs: at most m(m - 1)/2 index pairs (i, j) that sort n arrays of length
m at once (ascending for k = 0, descending for k = 1), each pair exchanging positions i and j
where the element at i is greater than the one at j.

Reference: the chosen list is every pair i < j in lexicographic order, each written j i for
descending order. check() reads the task as its words give it: the list sorts the arrays
whatever they hold, so it must sort every array of length m (a sorting network), with no more
than m(m - 1)/2 pairs. By the 0-1 principle that is every array of 0s and 1s: for m <= 24 all
2^m of them are run at once, each position a bit mask over the inputs, which settles it.
Deciding whether a wider list sorts everything is coNP-complete, so wider lists are run on the
input's arrays and on the arrays that wrong lists fail on in practice: the reversed order (on
which a list of neighbouring pairs alone, like bubble sort, fails whenever it fails at all),
every order one element away from ascending or descending, every array of 0s and 1s at most
two positions away from a sorted one, and drawn ones (orders, near-sorted and random arrays).
test_model.py beside this file holds that choice against the complete test on faulty lists.
all_answers lists every right list for m <= 3 (a pair may name one position twice: it then
changes nothing).
"""
import re
from functools import lru_cache
from itertools import product
from random import Random
from suite.model_kit import Reader, INTEGER, tokens

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
COMPLETE_UP_TO = 24  # widest list tried on all 2^m arrays of 0s and 1s (48 MB of wires)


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


def arrays_of(text):
    """m, k and the arrays of an input already found valid (a plain split: large inputs are
    read strictly once only, by validate)."""
    v = [int(t) for t in INTEGER.findall(text)]
    n, m, k = v[:3]
    return m, k, [v[3 + i * m : 3 + (i + 1) * m] for i in range(n)]


def reference(text):
    m, k, _ = arrays_of(text)
    pairs = [(j, i) if k else (i, j) for i in range(1, m + 1) for j in range(i + 1, m + 1)]
    return f"{len(pairs)}\n" + "".join(f"{i} {j}\n" for i, j in pairs)


def plain_ints(toks):
    """The tokens as integers written plainly ("7", "-2"; not "07", "+7"), or None."""
    if not all(re.fullmatch(r"-?[0-9]{1,18}", t) and t == str(int(t)) for t in toks):
        return None
    return [int(t) for t in toks]


def sorts(pairs, arrays, k):
    """Whether applying the pairs (0-based) leaves every array sorted in the asked order."""
    for a in arrays:
        a = list(a)
        for i, j in pairs:
            if a[i] > a[j]:
                a[i], a[j] = a[j], a[i]
        if a != sorted(a, reverse=bool(k)):
            return False
    return True


def sorts_bits(pairs, wires, k):
    """The pairs run on many arrays of 0s and 1s at once: wires[p] holds bit u set when input u
    has a 1 at position p. A pair leaves the smaller value at i and the larger at j."""
    wires = list(wires)
    for i, j in pairs:
        wires[i], wires[j] = wires[i] & wires[j], wires[i] | wires[j]
    if k:
        wires.reverse()
    return all(low & ~high == 0 for low, high in zip(wires, wires[1:]))


def every_array(m):
    """The wires of all 2^m arrays of 0s and 1s: input u has bit p of u at position p (built a
    byte pattern at a time, little-endian)."""
    size = 1 << m
    count = (size + 7) // 8
    wires = []
    for p in range(m):
        if p < 3:
            pattern = bytes([(0xAA, 0xCC, 0xF0)[p]]) * count
        else:
            half = (1 << p) // 8
            pattern = (b"\x00" * half + b"\xff" * half) * (count // (2 * half))
        wires.append(int.from_bytes(pattern, "little") & ((1 << size) - 1))
    return wires


def drawn_arrays(m):
    """The wires of 8192 arrays of 0s and 1s drawn with a fixed seed (even, sparse and dense
    ones), then the m arrays with a single 1 and the m with a single 0."""
    rng = Random(8192)
    wires = []
    for p in range(m):
        a, b, c = (rng.getrandbits(2048) for _ in range(3))
        drawn = a | (b << 2048) | ((a & b) << 4096) | ((a | c) << 6144)
        # input 8192 + q has its single 1 at position q; input 8192 + m + q its single 0 there
        singles = (1 << (8192 + p)) | ((((1 << m) - 1) ^ (1 << p)) << (8192 + m))
        wires.append(drawn | singles)
    return wires


def order_arrays(m, orders):
    """The wires of the m - 1 arrays of 0s and 1s each order (a permutation of 0..m-1) gives by
    its thresholds: array t has a 1 where the order holds t or more. A list sorts an order
    exactly when it sorts these. Each order takes a whole number of bytes (the spare bits are
    all-0 arrays, sorted already)."""
    width = max(1, (m + 6) // 8)
    runs = [((1 << v) - 1).to_bytes(width, "little") for v in range(m)]
    return [int.from_bytes(b"".join(runs[o[p]] for o in orders), "little") for p in range(m)]


def near_sorted_arrays(m, flips):
    """The wires of the arrays of 0s and 1s that are a sorted one (t 0s then 1s, t = 0..m) with
    the positions of each entry of flips changed. One block of bits per t: the flip marks of a
    position, inverted where the sorted array has a 1 there."""
    size = (len(flips) + 7) // 8
    marks = [bytearray(size) for _ in range(m)]
    for u, f in enumerate(flips):
        for q in f:
            marks[q][u >> 3] |= 1 << (u & 7)
    wires = []
    for q, mark in enumerate(marks):
        zero, one = bytes(mark), bytes(255 - x for x in mark)
        wires.append(
            int.from_bytes(b"".join(one if q >= t else zero for t in range(m + 1)), "little")
        )
    return wires


def joined(*parts):
    """Several sets of wires as one: each part's inputs after the previous part's."""
    out, shift = [0] * len(parts[0]), 0
    for part in parts:
        out = [w | (x << shift) for w, x in zip(out, part)]
        shift += max(x.bit_length() for x in part) + 1
    return out


@lru_cache(maxsize=4)
def hard_arrays(m):
    """The wires of the arrays a wide list is tried on (about 2.8 million at m = 100): see the
    module's text for what they are and why."""
    rng = Random(m)
    ascending = list(range(m))
    orders = [ascending[::-1]]
    for base in (ascending, ascending[::-1]):
        for a in range(m):
            rest = base[:a] + base[a + 1 :]
            orders += [rest[:b] + [base[a]] + rest[b:] for b in range(m) if b != a]
    for _ in range(2000):
        rng.shuffle(ascending)
        orders.append(list(ascending))
    two = [()] + [(a,) for a in range(m)] + [(a, b) for a in range(m) for b in range(a + 1, m)]
    more = [rng.sample(range(m), min(m, rng.randint(3, 5))) for _ in range(4000 // (m + 1) + 1)]
    return joined(
        order_arrays(m, orders),
        near_sorted_arrays(m, two),
        near_sorted_arrays(m, more),
        drawn_arrays(m),
    )


def check(text, output):
    m, k, arrays = arrays_of(text)
    v = plain_ints(tokens(output))
    if not v or v[0] < 0 or len(v) != 1 + 2 * v[0]:
        return "not a count followed by that many pairs"
    if v[0] > m * (m - 1) // 2:
        return "more than m(m - 1)/2 pairs"
    if not all(1 <= x <= m for x in v[1:]):
        return "a pair is not two positions in 1..m"
    pairs = [(i - 1, j - 1) for i, j in zip(v[1::2], v[2::2])]
    if m <= COMPLETE_UP_TO:
        return None if sorts_bits(pairs, every_array(m), k) else "the pairs leave an array unsorted"
    if not sorts(pairs, list(dict.fromkeys(map(tuple, arrays))), k):
        return "the pairs leave one of the input's arrays unsorted"
    return None if sorts_bits(pairs, hard_arrays(m), k) else "the pairs leave an array unsorted"


def all_answers(text):
    """Every list of at most m(m - 1)/2 pairs of positions that sorts every array, for m <= 3
    (at most 820 lists to try)."""
    m, k, _ = arrays_of(text)
    if m > 3:
        return None
    every = [(i, j) for i in range(m) for j in range(m)]
    wires = every_array(m)
    out = set()
    for length in range(m * (m - 1) // 2 + 1):
        for pairs in product(every, repeat=length):
            if sorts_bits(pairs, wires, k):
                out.add((str(length),) + tuple(str(x + 1) for p in pairs for x in p))
    return out


def small_space():
    """Every input of one or two arrays of up to 3 values from 0..2, in either order."""
    out = []
    for n in (1, 2):
        for m in (1, 2, 3):
            for k in (0, 1):
                for values in product(range(3), repeat=n * m):
                    rows = [" ".join(map(str, values[i * m : (i + 1) * m])) for i in range(n)]
                    out.append(f"{n} {m} {k}\n" + "\n".join(rows) + "\n")
    return out
