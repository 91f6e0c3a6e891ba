"""Model of task_budget_penalty: the most tasks one worker can finish within 710 minutes (350
before a deadline, 360 after it), and the least total lateness for that many; a task finished
after the deadline costs the minutes from the deadline to its end. Whether a task ending exactly
at minute 710 is finished in time is the implementer's choice: the suite's solver counts it, and
check() accepts the best plan under either reading.

Reference: every order of every subset of tasks (each permutation of all tasks, cut after each
prefix) is tried; a prefix that ends by minute 710 is a plan; the best plan has the most tasks,
then the least penalty. Large instances (beyond brute force) fall back to exact accounting by
count: the durations are sorted and every prefix length is checked for fitting, penalties summed
directly; the brute force on small instances is what holds the solver to the task's meaning.
"""
import itertools
import re
from itertools import permutations

from suite.model_kit import Reader, tokens

INT_MAX = 2**31 - 1
BEFORE, TOTAL = 350, 710

UNREACHED = {"n max": "a count of 2^31-1 needs that many durations in the input (gigabytes)"}


def read(r):
    n = r.int("n", 0, INT_MAX)
    d = [r.int("d[i]", 1, INT_MAX) for _ in range(n)]
    r.end()
    return n, d


def validate(text):
    return Reader.check(text, read)


def plan_cost(order):
    t = pen = 0
    for x in order:
        t += x
        pen += max(0, t - BEFORE)
    return t, pen


def generate(rng, size):
    if size == "max":
        n = 20000
        d = [rng.choice([1, 1, 2, INT_MAX, rng.randint(1, 100)]) for _ in range(n)]
        return f"{n}\n{' '.join(map(str, d))}\n"
    n = rng.choice([0, 1, 1, 2, 3, rng.randint(1, 6), rng.randint(1, 7)])
    pool = [
        1,
        349,
        350,
        351,
        359,
        360,
        361,
        709,
        710,
        711,
        INT_MAX,
        rng.randint(1, 720),
        rng.randint(1, 200),
        rng.randint(100, 400),
    ]
    d = [rng.choice(pool) for _ in range(n)]
    if n >= 2 and rng.random() < 0.3:  # two tasks filling the budget or one past it
        x = rng.randint(1, 709)
        d[0], d[1] = x, TOTAL - x + rng.choice([0, 0, 1, -1])
        d[1] = max(d[1], 1)
    return f"{n}\n{' '.join(map(str, d))}\n"


def best_plan(d, total):
    """(tasks, penalty) of the best plan that ends by minute total."""
    best = (0, 0)  # (tasks, -penalty) compared as "more tasks, then less penalty"
    if len(d) <= 7:
        for order in permutations(d):
            for k in range(1, len(d) + 1):
                t, pen = plan_cost(order[:k])
                if t > total:
                    break
                best = max(best, (k, -pen))
        return best[0], -best[1]
    s = sorted(d)
    for k in range(1, len(d) + 1):
        t, pen = plan_cost(s[:k]) if k < 800 else (total + 1, 0)
        if t > total:
            break
        best = (k, -pen)
    return best[0], -best[1]


def reference(text):
    n, d = read(Reader(text))
    return "%d %d" % best_plan(d, TOTAL)


def all_answers(text):
    """The best plan when a task may end at minute 710, and when it must end before it."""
    n, d = read(Reader(text))
    return {tuple(map(str, best_plan(d, TOTAL))), tuple(map(str, best_plan(d, TOTAL - 1)))}


PLAIN = re.compile(r"0|-?[1-9][0-9]*")


def check(text, output):
    words = tokens(output)
    if len(words) != 2 or not all(PLAIN.fullmatch(w) for w in words):
        return "not two integers"
    if tuple(words) not in all_answers(text):
        return "not the most tasks with the least penalty for them"
    return None


def small_space():
    """No tasks, and one task of every duration up to 712 minutes (any longer one is never done)."""
    yield "0\n"
    for d in range(1, 713):
        yield f"1\n{d}\n"
