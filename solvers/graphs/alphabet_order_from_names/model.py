"""Model of alphabet_order_from_names: an order of the 26 letters under which a list of names is
sorted (letter by letter, a proper prefix first), or "Impossible".

Reference: the list is sorted exactly when each name is in order with the next one, so each
neighbouring pair gives one precedence (at its first differing letters), or fails when the later
name is a proper prefix of the earlier; an order exists when the precedences have no cycle. The
order printed is the one the task chooses: letters by the number of letters that must come before
them (all implied precedences counted), letters with none that take part in some precedence
first, letters in no precedence last, ties alphabetically. Every order that sorts the list is a
right answer: check() verifies that a printed order is a permutation of the alphabet that sorts
the list, and accepts "Impossible" only when a search over the precedence graph finds a cycle or
a prefix fault.
"""
import itertools
import string

from suite.model_kit import Reader, tokens

LOW = string.ascii_lowercase


def read(r):
    n = r.int("n", 1, 100)
    names = [r.word("name", LOW, 1, 99) for _ in range(n)]
    r.end()
    return names


def validate(text):
    return Reader.check(text, read)


def precedences(names):
    """Pairs (e, f): e before f; None when a name is followed by a proper prefix of itself."""
    pairs = set()
    for p, q in zip(names, names[1:]):
        diff = next((i for i, (a, b) in enumerate(zip(p, q)) if a != b), None)
        if diff is None:
            if len(p) > len(q):
                return None
        else:
            pairs.add((p[diff], q[diff]))
    return pairs


def before_sets(pairs):
    """For each letter, every letter that must come before it (following the precedences)."""
    after = {c: {f for e, f in pairs if e == c} for c in LOW}
    before = {c: set() for c in LOW}
    for c in LOW:
        stack, seen = list(after[c]), set()
        while stack:
            d = stack.pop()
            if d not in seen:
                seen.add(d)
                stack.extend(after[d])
        for d in seen:
            before[d].add(c)
    return before


def reference(text):
    names = read(Reader(text))
    pairs = precedences(names)
    if pairs is None:
        return "Impossible\n"
    before = before_sets(pairs)
    if any(c in before[c] for c in LOW):
        return "Impossible\n"
    involved = {c for pair in pairs for c in pair}
    count = {c: len(before[c]) if c in involved else 26 for c in LOW}
    return "".join(sorted(LOW, key=lambda c: (count[c], c))) + "\n"


def possible(names):
    pairs = precedences(names)
    return pairs is not None and not any(
        c in before[c] for before in [before_sets(pairs)] for c in LOW
    )


def all_answers(text):
    """Only "Impossible" is listed: where orders exist, letters that no precedence places can go
    anywhere, and the orders are far too many to list."""
    return None if possible(read(Reader(text))) else {("Impossible",)}


def bounded_answers(text):
    """Where the names use at most three letters and an order exists: the region is every order
    of the alphabet keeping the other letters alphabetical (the three letters anywhere), listed
    whole, and the answers are those under which each name comes no later than every later name
    (compared letter by letter, a proper prefix first)."""
    names = read(Reader(text))
    used = sorted(set("".join(names)))
    if len(used) > 3 or not possible(names):
        return None
    rest = [c for c in LOW if c not in used]
    region = set()
    for places in itertools.permutations(range(26), len(used)):
        order = [None] * 26
        for c, i in zip(used, places):
            order[i] = c
        others = iter(rest)
        region.add(("".join(c if c is not None else next(others) for c in order),))

    def no_later(p, q, rank):  # p comes no later than q under rank
        for a, b in zip(p, q):
            if a != b:
                return rank[a] < rank[b]
        return len(p) <= len(q)

    answers = set()
    for (order,) in region:
        rank = {c: i for i, c in enumerate(order)}
        if all(
            no_later(names[i], names[j], rank)
            for i in range(len(names))
            for j in range(i + 1, len(names))
        ):
            answers.add((order,))
    return answers, region | {("Impossible",)}


def check(text, output):
    names = read(Reader(text))
    words = tokens(output)
    if words == ["Impossible"]:
        return None if not possible(names) else "an order exists"
    if len(words) != 1 or sorted(words[0]) != list(LOW):
        return "not a permutation of the alphabet, nor Impossible"
    rank = {c: i for i, c in enumerate(words[0])}
    keys = [[rank[c] for c in name] for name in names]
    return None if keys == sorted(keys) else "the names are not sorted under this order"


def generate(rng, size):
    n = 100 if size == "max" else rng.choice([1, 2, 3, 4, rng.randint(1, 8)])
    letters = rng.sample(LOW, rng.choice([2, 3, 5, 26]))
    length = 99 if size == "max" else rng.choice([1, 2, 3, 5])
    names = ["".join(rng.choice(letters) for _ in range(rng.randint(1, length))) for _ in range(n)]
    if rng.random() < 0.6:  # sorted by a hidden order, now and then disturbed
        hidden = rng.sample(LOW, 26)
        names.sort(key=lambda w: [hidden.index(c) for c in w])
        if rng.random() < 0.3 and n >= 2:
            i = rng.randrange(n - 1)
            names[i], names[i + 1] = names[i + 1], names[i]
    if rng.random() < 0.1 and n >= 2:
        names[1] = names[0][: rng.randint(1, len(names[0]))] if rng.random() < 0.5 else names[0]
    return f"{n}\n" + "".join(w + "\n" for w in names)


def small_space():
    """Every list of 1 to 3 names of one or two letters a and b."""
    words = ["a", "b", "aa", "ab", "ba", "bb"]
    for n in range(1, 4):
        for names in itertools.product(words, repeat=n):
            yield f"{n}\n" + "".join(w + "\n" for w in names)
