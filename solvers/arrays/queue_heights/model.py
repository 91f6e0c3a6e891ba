"""Model of queue_heights: a queue of n people with distinct heights 1..n such that each has as
many taller people in front as stated, or -1 when none exists.

Many arrangements can be right; the answer is fixed by the rule for choosing: the people are
ordered by count, descending, with the quicksort described below (its order among equal counts
decides who gets which height), the q-th of that order (from 0) gets height q + 1.
Reference: with the heights fixed, the queue is built by insertion: from the tallest down, each
person is inserted among the taller ones already placed at the position equal to their count.
Whether any arrangement exists is decided by brute force over every assignment of heights on
small instances (a person with count c needs at least c taller people), and on large ones by
the sorted counts. Every arrangement that meets the counts is a right answer: check() verifies the task's meaning:
every person (a name with its count) appears once, the heights are 1..n, and each person has
exactly their count of taller people in front; "-1" only when no arrangement exists.
"""
import itertools
import re

from suite.model_kit import Reader, tokens

INT_MAX = 2**31 - 1
NAME = "".join(chr(c) for c in range(33, 127))


def read(r):
    n = r.int("n", 1, 3000)
    people = []
    for _ in range(n):
        name = r.word("name", NAME, 1, 10)
        people.append((name, r.int("c", 0, INT_MAX)))
    r.end()
    return n, people


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n = rng.choice([3000, 1000])
        counts = [rng.randint(0, rng.choice([0, 5, n - 1])) for _ in range(n)]
        if rng.random() < 0.3:
            counts[rng.randrange(n)] = INT_MAX
    else:
        n = rng.choice([1, 2, 3, 3, 4, rng.randint(1, 6), rng.randint(1, 9)])
        counts = [rng.choice([0, 0, 1, 2, n - 1, n, rng.randint(0, n)]) for _ in range(n)]
        if rng.random() < 0.05:
            counts[rng.randrange(n)] = INT_MAX
    names = []
    for _ in range(n):
        length = rng.choice([1, 1, 2, 10, rng.randint(1, 10)])
        names.append(
            "".join(rng.choice("abz" if rng.random() < 0.5 else NAME) for _ in range(length))
        )
    return f"{n}\n" + "".join(f"{s} {c}\n" for s, c in zip(names, counts))


def quicksort(order):
    """Sorts [(name, count)] in place by count, descending, by the described quicksort: pivot the
    middle count; i moves past larger counts, j back past smaller ones, else both are exchanged;
    then the two parts (i, last) and (first, j), which do not overlap."""
    stack = [(0, len(order) - 1)]
    while stack:
        first, last = stack.pop()
        if first >= last:
            continue
        pivot = order[(first + last) // 2][1]
        i, j = first, last
        while i <= j:
            if order[i][1] > pivot:
                i += 1
            elif order[j][1] < pivot:
                j -= 1
            else:
                order[i], order[j] = order[j], order[i]
                i += 1
                j -= 1
        stack.append((first, j))
        stack.append((i, last))


def exists(counts):
    n = len(counts)
    if n <= 7:  # some assignment of heights leaves each person enough taller people
        return any(
            all(c <= n - h for c, h in zip(counts, hs))
            for hs in itertools.permutations(range(1, n + 1))
        )
    return all(c <= q for q, c in enumerate(sorted(counts)))


def reference(text):
    n, people = read(Reader(text))
    if not exists([c for _, c in people]):
        return "-1\n"
    order = list(people)
    quicksort(order)
    queue = []  # (name, height), front first
    for q in range(n - 1, -1, -1):
        name, c = order[q]
        queue.insert(c, (name, q + 1))
    return "".join(f"{s} {h}\n" for s, h in queue)


def queue_of(people, heights):
    """The one queue in which each person, of the given height, has their count of taller people
    in front: from the tallest down, each is inserted among the taller ones at their count."""
    queue = []
    for h, (name, c) in sorted(zip(heights, people), key=lambda hp: -hp[0]):
        queue.insert(c, (name, h))
    return queue


def all_answers(text):
    """Every right answer for up to 7 people: each assignment of heights that leaves each person
    enough taller people, with its queue."""
    n, people = read(Reader(text))
    if n > 7:
        return None
    out = set()
    for hs in itertools.permutations(range(1, n + 1)):
        if all(c <= n - h for (_, c), h in zip(people, hs)):
            out.add(tuple(w for s, h in queue_of(people, hs) for w in (s, str(h))))
    return out or {("-1",)}


PLAIN = re.compile(r"0|-?[1-9][0-9]*")


def check(text, output):
    n, people = read(Reader(text))
    words = tokens(output)
    if words == ["-1"]:
        return None if not exists([c for _, c in people]) else "answered -1 although a queue exists"
    if len(words) != 2 * n:
        return "not n lines of a name and a height"
    got = [(words[2 * q], words[2 * q + 1]) for q in range(n)]
    if not all(PLAIN.fullmatch(h) for _, h in got):
        return "a height is not an integer"
    heights = [int(h) for _, h in got]
    if sorted(heights) != list(range(1, n + 1)):
        return "heights are not 1..n"
    tree = [0] * (n + 1)  # counts of the heights already in front, as a Fenwick tree
    stated = []
    for q, ((name, _), h) in enumerate(zip(got, heights)):
        at_most, i = 0, h
        while i:
            at_most += tree[i]
            i -= i & -i
        stated.append((name, q - at_most))
        i = h
        while i <= n:
            tree[i] += 1
            i += i & -i
    if sorted(stated) != sorted(people):
        return "some person does not have the stated count of taller people in front"
    return None


def small_space():
    """Every 1 to 3 people named a or b with counts 0..3."""
    for n in range(1, 4):
        for names in itertools.product("ab", repeat=n):
            for counts in itertools.product(range(4), repeat=n):
                yield f"{n}\n" + "".join(f"{s} {c}\n" for s, c in zip(names, counts))
