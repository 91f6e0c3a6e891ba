"""Model of staircase_dirty_steps: can a walker climb from step 1 to step n, moving up 1, 2 or
3 steps at a time, without standing on a dirty step?

Reference: reachability step by step: a clean step is reached when one of the three steps below
it is (step 1 when it is clean). For a long staircase only the steps at most three above a dirty
step (and steps 1..4 and n) are worked out: any other clean step has three clean steps below it,
so it is reached exactly when the step below it is.
"""
import itertools
import bisect

from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    n = r.int("n", 1, INT_MAX)
    m = r.int("m", 0, 100004)
    d = [r.int("d[i]", 1, n) for _ in range(m)]
    r.require(len(set(d)) == m, "dirty steps are not distinct")
    r.end()
    return n, m, d


def validate(text):
    return Reader.check(text, read)


def one_flaw(rng):
    """A staircase that can be climbed (dirty steps inside, never three in a row), or the same with
    exactly one flaw: step 1 dirty, step n dirty, or one run of three dirty steps."""
    n = rng.choice([rng.randint(5, 30), INT_MAX])
    inner = range(2, min(n, 40))
    d = [x for x in inner if rng.random() < 0.5]
    for x in list(d):  # break every run of three
        if x - 1 in d and x - 2 in d:
            d.remove(x)
    flaw = rng.choice(["none", "first", "last", "three"])
    if flaw == "first":
        d = [x for x in d if x != 2 or 3 not in d] + [1]
    elif flaw == "last":
        d = [x for x in d if x < n - 2] + [n]
    elif flaw == "three":
        at = rng.choice([2, rng.randint(2, min(n, 40) - 3), min(n, 40) - 3])
        d = [x for x in d if not at - 2 <= x <= at + 4] + [at, at + 1, at + 2]
    rng.shuffle(d)
    return f"{n} {len(d)}\n{' '.join(map(str, d))}\n"


def generate(rng, size):
    if size == "small" and rng.random() < 0.4:
        return one_flaw(rng)
    if size == "max":
        n = rng.choice([INT_MAX, 300000, 100004])
        m = 100004 if n == 100004 else 20000  # reading 10^5 values takes the model a while
        if n == 100004:
            d = list(range(1, n + 1))
        else:
            d = rng.sample(range(2, n), m)
            if rng.random() < 0.5:  # two dirty steps with a gap, never three in a row
                d = list(range(2, 3 * m // 2 + 2, 3)) + list(range(3, 3 * m // 2 + 3, 3))
                d = d[:m]
        rng.shuffle(d)
        return f"{n} {m}\n{' '.join(map(str, d))}\n"
    n = rng.choice([1, 2, 3, 4, 5, rng.randint(1, 12), rng.randint(1, 30)])
    m = rng.choice([0, 1, rng.randint(0, n), rng.randint(0, n // 2 + 1)])
    m = min(m, n)
    d = rng.sample(range(1, n + 1), m)
    if rng.random() < 0.3 and n > 2:  # avoid the ends, so that inner triples decide
        d = [x for x in d if 1 < x < n]
        m = len(d)
    return f"{n} {m}\n{' '.join(map(str, d))}\n"


def reference(text):
    n, m, d = read(Reader(text))
    dirty = set(d)
    if n <= 10**6:
        reach = [False] * (n + 1)
        for s in range(1, n + 1):
            if s not in dirty:
                reach[s] = s == 1 or any(reach[s - j] for j in (1, 2, 3) if s - j >= 1)
        return "YES" if reach[n] else "NO"
    special = {s for s in range(1, 5)} | {n} | {x + j for x in d for j in (1, 2, 3)}
    special = sorted(s for s in special if 1 <= s <= n and s not in dirty)
    reached = {}

    def is_reached(s):
        if s < 1 or s in dirty:
            return False
        if s in reached:
            return reached[s]
        below = special[bisect.bisect_left(special, s) - 1]  # an ordinary clean step
        return reached[below]

    for s in special:
        reached[s] = s == 1 or any(is_reached(s - j) for j in (1, 2, 3))
    return "YES" if reached.get(n, False) else "NO"


def small_space():
    """Every staircase of 1 to 5 steps with every set of dirty steps, in every order."""
    for n in range(1, 6):
        for m in range(n + 1):
            for d in itertools.permutations(range(1, n + 1), m):
                yield f"{n} {m}\n{' '.join(map(str, d))}\n"
