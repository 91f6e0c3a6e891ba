"""Holds the model's check of wide lists to the complete test: a list wider than the complete test
reaches is tried on a chosen set of arrays only, so that set must catch the lists that do not sort.

Run: PYTHONPATH=tools python3 solvers/constructions/sorting_swap_pairs/test_model.py
(CTest model_sorting_swap_pairs). Faulty lists are built from five lists that sort (selection,
bubble, odd-even transposition, insertion and Batcher's merge network) by dropping a pair,
moving one end of a pair, turning a pair round or exchanging two pairs, one to three faults at a
time. Up to 22 positions every such list is judged by all 2^m arrays of 0s and 1s and by the
chosen arrays: they must agree. At 100 positions, for lists of neighbouring pairs only (each with the smaller
position first), a list sorts everything exactly when it sorts the reversed order, so there the
check itself is judged on such lists with pairs dropped or exchanged.
"""
import sys
from random import Random

import model


def selection(m):
    return [(i, j) for i in range(m) for j in range(i + 1, m)]


def bubble(m):
    return [(j, j + 1) for r in range(m - 1) for j in range(m - 1 - r)]


def odd_even(m):
    return [(j, j + 1) for r in range(m) for j in range(r % 2, m - 1, 2)]


def insertion(m):
    return [(j - 1, j) for i in range(1, m) for j in range(i, 0, -1)]


def batcher(m):
    """Batcher's odd-even merge sort on m positions (the pairs of the power-of-two network that
    stay within m)."""
    out, p = [], 1
    while p < m:
        k = p
        while k >= 1:
            for j in range(k % p, m - k, 2 * k):
                for i in range(min(k, m - j - k)):
                    if (i + j) // (2 * p) == (i + j + k) // (2 * p):
                        out.append((i + j, i + j + k))
            k //= 2
        p *= 2
    return out


def faulty(pairs, m, rng, neighbours_only=False):
    pairs = list(pairs)
    for _ in range(rng.randint(1, 3)):
        kind = rng.choice("ds" if neighbours_only else "dmfs")
        d = rng.randrange(len(pairs))
        if kind == "d":
            del pairs[d]
        elif kind == "m":
            i, j = pairs[d]
            pairs[d] = (i, rng.randrange(m)) if rng.random() < 0.5 else (rng.randrange(m), j)
        elif kind == "f":
            pairs[d] = pairs[d][::-1]
        else:
            e = rng.randrange(len(pairs))
            pairs[d], pairs[e] = pairs[e], pairs[d]
    return pairs


def text_of(m, k):
    return f"1 {m} {k}\n" + " ".join("0" * m) + "\n"


def answer(pairs):
    return f"{len(pairs)}\n" + "".join(f"{i + 1} {j + 1}\n" for i, j in pairs)


def mirrored(pairs):
    """The list for descending order: every pair turned round."""
    return [(j, i) for i, j in pairs]


def main():
    failures = []
    rng = Random(17)
    bases = (selection, bubble, odd_even, insertion, batcher)
    for m in (10, 14, 18, 22):
        every, chosen = model.every_array(m), model.hard_arrays(m)
        for base in bases:
            assert model.sorts_bits(base(m), every, 0), f"{base.__name__} on {m} does not sort"
            wrong = 0
            for _ in range(40):
                pairs = faulty(base(m), m, rng)
                if model.sorts_bits(pairs, every, 0):
                    continue
                wrong += 1
                for k, listed in ((0, pairs), (1, mirrored(pairs))):
                    if model.sorts_bits(listed, chosen, k):
                        failures.append(f"m = {m}, k = {k}: {base.__name__} faulty, not caught")
            print(f"m = {m:2}, {base.__name__}: {wrong} faulty lists that do not sort")
    m = 100
    for base in bases:
        for k in (0, 1):
            listed = base(m) if k == 0 else mirrored(base(m))
            problem = model.check(text_of(m, k), answer(listed))
            if problem:
                failures.append(f"m = 100, k = {k}: {base.__name__} refused: {problem}")
    for base in (bubble, odd_even, insertion):
        caught = 0
        for _ in range(15):
            pairs = faulty(base(m), m, rng, neighbours_only=True)
            reversed_sorts = model.sorts(pairs, [list(range(m, 0, -1))], 0)
            verdict = model.check(text_of(m, 0), answer(pairs))
            if reversed_sorts != (verdict is None):
                failures.append(f"m = 100: {base.__name__} faulty {pairs[:5]}...: {verdict}")
            caught += verdict is not None
        print(f"m = 100, {base.__name__}: {caught} of 15 faulty lists refused, as they should be")
    for line in failures:
        print("FAIL", line)
    print(f"{'failed' if failures else 'passed'}: the chosen arrays against the complete test")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
