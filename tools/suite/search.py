"""The search behind `solve find` and the site's search box: one method, two front ends.

tools/catalogue.py builds the search index with build_index() and writes it into
docs/solvers.json ("search": stop words, the ranking constants, and for every normalised term the
solvers it belongs to with an integer weight). A front end then only normalises the query and
adds up weights: rank() here for `solve find`, and the same steps in
tools/wasm/site/search.js for the site. Both are checked against one table of queries and
expected results (tools/solve/search_table.json) by tools/solve/test_search.py, which also
runs the site's search under node and compares every ranking.

Normalising a text (index and query alike): lower case, apostrophes dropped, words of letters
and digits, stop words left out, then stem() (a few rules for plurals, -ing, -ed, -est, -er).

Index: a solver's term comes from its name, Keywords, title, summary or the rest of its header
(input, output, method), weighted in that order (a term in several fields gains a quarter of the
others' weights); words run together are indexed too ("tic tac toe" also gives "tictactoe"), and
a few everyday synonyms (SYNONYMS) at a lower weight. A term's weight is its field's weight times
how rare the term is among the solvers (inverse document frequency), rounded to an integer, so
both front ends add the same integers.

Query: each word is matched as it is; adjacent words are also joined ("caps lock" finds
"capslock"); a word found nowhere is tried split in two ("pathnormalizer": "path normalizer"),
with one typo when it has five or more letters (an insertion, deletion, substitution or swap of
neighbours), and as the start of a longer term when it has four or more letters. Each query word
counts once, with the best weight it gets in a solver (a single letter such as "k" counts only
where it matches). Solvers that match every word of the query come first; then solvers rank by
the sum of their weights times the number of words they match, then by name. So a query whose
words all fit one solver ranks it first. Stop words never match: a query of stop words alone
finds nothing.
"""
import math
import re

# Words that carry no meaning for a search: never indexed, dropped from queries.
STOP_WORDS = sorted(
    """
a about after all also am an and any are as at be been before being both but by can could did do
does doing done each either every find for from get gets getting given gives has have having he
her his how i if in into is it its itself just let many me much my of on onto or our please
she should so some such than that the their them then there these they this those through to
too use used using want wants was we were what when where whether which while who whom whose
why will with would you your
""".split()
)

# Everyday words a user may type for the ones the solvers' headers use: groups of words that
# stand for one another. A solver whose text has one word of a group is also indexed under the
# others, at SYNONYM_SHARE tenths of the weight.
SYNONYMS = [
    "minimum minimal min minimise minimize fewest least smallest lowest",
    "maximum maximal max maximise maximize most largest biggest greatest highest",
    "count number tally",
    "path route way",
    "shortest quickest fastest",
    "cheapest cheap",
    "check whether verify test decide possible",
    "probability chance likelihood odds",
    "expected expectation average mean",
    "permutation arrangement ordering",
    "sequence array list series progression",
    "string text word",
    "letter character char",
    "uppercase capital capitals",
    "lowercase small",
    "digit figure numeral",
    "divisible divides multiple",
    "divisor factor",
    "remainder modulo mod modulus residue",
    "sum total add addition",
    "difference subtract subtraction minus",
    "product multiply multiplication times",
    "rectangle rectangular",
    "grid board matrix table field",
    "circle ring round circular cycle cyclic",
    "neighbour neighbor adjacent next beside",
    "colour color paint",
    "swap exchange interchange",
    "reverse backwards",
    "game play",
    "winner wins win winning won beat",
    "split cut divide partition separate",
    "remove delete erase drop discard",
    "combine merge join",
    "choose pick select",
    "equal same identical",
    "different distinct unique",
    "arrange reorder rearrange",
    "sort sorted order",
    "construct build make create generate",
    "draw drawing picture ascii print",
    "walk move step",
    "steps stairs",
    "money cost price coins cash",
    "buy purchase",
    "people persons participants contestants competitors",
    "child children kid kids",
    "fraction ratio rational",
    "binary bit bits",
    "mistake error typo",
]
SYNONYM_SHARE = 6

# Field weights: where in a solver's header a term appears.
FIELD_WEIGHTS = {"name": 10, "keywords": 10, "title": 8, "summary": 4, "details": 1}
# Fields whose adjacent words are also indexed joined together.
JOINED_FIELDS = ("name", "keywords", "title")

# The ranking constants, written into the index with it so that both front ends use the same.
RULES = {
    "limit": 10,  # results shown
    "exact": 10,  # a query word (or adjacent words joined) found as a term
    "split": 9,  # a query word found as two terms (the weaker of the two counts)
    "typo": 7,  # a query word one edit away from a term
    "prefix": 6,  # a query word that begins a longer term
    "typo_min": 5,  # letters a word needs to be matched with a typo
    "prefix_min": 4,  # letters a word needs to be matched as a beginning
    "split_min": 3,  # letters each part of a split word needs
    "join_max": 3,  # adjacent query words joined at most
}

WORD = re.compile(r"[a-z0-9]+")


def tokens(text):
    """The words of a text: lower case, apostrophes dropped ("Euclid's" is "euclids")."""
    return WORD.findall(text.lower().replace("'", "").replace("\u2019", ""))


VOWELS = set("aeiouy")


def stem(word):
    """A word's stem by a few rules, the same in search.js: a plural ending, or -ing, -ed, -est
    or -er (with a doubled last consonant after those undoubled), then a final e. Words with
    digits, and short words, stay as they are."""
    if len(word) < 4 or not word.isalpha():
        return word
    w = word
    stripped = False
    if w.endswith("ies") and len(w) >= 5:
        w = w[:-3] + "y"
    elif w.endswith("ied") and len(w) >= 5:
        w = w[:-3] + "y"
    elif w.endswith("sses"):
        w = w[:-2]
    elif w.endswith("s") and not w.endswith(("ss", "us", "is")):
        w = w[:-1]
    elif w.endswith("ing") and len(w) >= 6 and VOWELS.intersection(w[:-3]):
        w, stripped = w[:-3], True
    elif w.endswith("ed") and len(w) >= 5 and VOWELS.intersection(w[:-2]):
        w, stripped = w[:-2], True
    elif w.endswith("est") and len(w) >= 6 and VOWELS.intersection(w[:-3]):
        w, stripped = w[:-3], True
    elif w.endswith("er") and len(w) >= 5 and VOWELS.intersection(w[:-2]):
        w, stripped = w[:-2], True
    if stripped and len(w) >= 4 and w[-1] == w[-2] and w[-1] not in VOWELS and w[-1] not in "lsz":
        w = w[:-1]
    if w.endswith("e") and len(w) >= 4:
        w = w[:-1]
    return w


def one_edit(a, b):
    """Whether b is a with one letter inserted, deleted or changed, or two neighbours swapped."""
    la, lb = len(a), len(b)
    if la == lb:
        diff = [k for k in range(la) if a[k] != b[k]]
        return len(diff) == 1 or (
            len(diff) == 2
            and diff[1] == diff[0] + 1
            and a[diff[0]] == b[diff[1]]
            and a[diff[1]] == b[diff[0]]
        )
    if la > lb:
        a, b, la, lb = b, a, lb, la
    if lb != la + 1:
        return False
    k = 0
    while k < la and a[k] == b[k]:
        k += 1
    return a[k:] == b[k + 1 :]


# ---------------------------------------------------------------- the index


def solver_fields(entry):
    """A solver's texts by field: lists of phrases."""
    return {
        "name": [entry["name"].replace("_", " ")],
        "keywords": entry["keywords"],
        "title": [entry["title"]],
        "summary": [entry["summary"]],
        "details": [entry["input"], entry["output"], entry["method"]],
    }


def phrase_terms(phrase, stop, joined):
    """The terms of one phrase: its words' stems and, when `joined`, its runs of two and three
    adjacent words written together."""
    words = [w for w in tokens(phrase) if w not in stop]
    found = {stem(w) for w in words if len(w) > 1 or w.isdigit()}
    if joined:
        for size in range(2, RULES["join_max"] + 1):
            for k in range(len(words) - size + 1):
                found.add(stem("".join(words[k : k + size])))
    return found


def build_index(entries):
    """The search index of a list of index entries (see tools/catalogue.py)."""
    stop = set(STOP_WORDS)
    groups = [[stem(w) for w in group.split() if w not in stop] for group in SYNONYMS]
    per_solver = []
    for entry in entries:
        fields = {}
        for field, phrases in solver_fields(entry).items():
            for phrase in phrases:
                for term in phrase_terms(phrase, stop, field in JOINED_FIELDS):
                    fields.setdefault(term, set()).add(field)
        # The best field's weight, and a quarter of the others': a term in the name, the title
        # and the keywords is more central to a solver than one in a single field.
        weights = {}
        for term, found in fields.items():
            ordered = sorted((FIELD_WEIGHTS[field] for field in found), reverse=True)
            weights[term] = ordered[0] + sum(ordered[1:]) // 4
        extra = {}
        for group in groups:
            present = max((weights.get(term, 0) for term in group), default=0)
            for term in group:
                share = present * SYNONYM_SHARE // 10
                if weights.get(term, 0) < share:
                    extra[term] = max(extra.get(term, 0), share)
        weights.update(extra)
        per_solver.append(weights)
    count = len(entries)
    frequency = {}
    for weights in per_solver:
        for term in weights:
            frequency[term] = frequency.get(term, 0) + 1
    terms = {}
    for number, weights in enumerate(per_solver):
        for term, weight in weights.items():
            rarity = math.log(1 + (count - frequency[term] + 0.5) / (frequency[term] + 0.5))
            terms.setdefault(term, []).append([number, max(1, round(weight * rarity * 10))])
    return {
        "stop": STOP_WORDS,
        "rules": RULES,
        "terms": {term: pack(terms[term]) for term in sorted(terms)},
    }


# A term's postings are stored packed, as one flat list: the gap from the previous solver's
# number (the first: the number itself), then the weight, for each solver in order. Small
# gaps take the index (which the site loads) a fifth less room compressed.
def pack(postings):
    flat, previous = [], 0
    for solver, weight in postings:
        flat += [solver - previous, weight]
        previous = solver
    return flat


def postings(flat):
    """[[solver, weight]] of a packed list."""
    out, solver = [], 0
    for k in range(0, len(flat), 2):
        solver += flat[k]
        out.append([solver, flat[k + 1]])
    return out


# ---------------------------------------------------------------- a query


def query_words(text, stop):
    return [w for w in tokens(text) if w not in stop]


def required_words(words):
    """Which of a query's words a solver must match to match all of it. A single letter ("k",
    "n") is no word to require: it adds its weight where it matches, but a solver matches all
    of a query without it."""
    return [len(word) > 1 or word.isdigit() for word in words]


def every_word(index, text, ranked):
    """Whether the best of `ranked` (rank()'s result for `text`) matches every word of the query;
    when it does not, no solver does, since those come first."""
    needed = sum(required_words(query_words(text, set(index["stop"]))))
    return bool(ranked) and ranked[0][1] == needed


def rank(index, names, text):
    """[(number of the solver, words matched, score)], best first, at most the index's limit of
    them; empty when nothing matches. `names` are the solvers' names in index order (ties go to
    the first name in alphabetical order)."""
    rules, terms, stop = index["rules"], index["terms"], set(index["stop"])
    words = query_words(text, stop)
    n = len(words)
    best = {}

    def offer(positions, postings, factor):
        for solver, weight in postings:
            row = best.get(solver)
            if row is None:
                row = best[solver] = [0] * n
            value = weight * factor
            for p in positions:
                if value > row[p]:
                    row[p] = value

    for p, word in enumerate(words):
        s = stem(word)
        if s in terms:
            offer([p], postings(terms[s]), rules["exact"])
            continue
        # Found nowhere as it is: two terms run together, a typo, or the start of a term.
        for k in range(rules["split_min"], len(word) - rules["split_min"] + 1):
            left, right = word[:k], word[k:]
            a, b = stem(left), stem(right)
            if left in stop or right in stop or a not in terms or b not in terms:
                continue
            weights_b = dict(postings(terms[b]))
            offer(
                [p],
                [
                    [solver, min(weight, weights_b[solver])]
                    for solver, weight in postings(terms[a])
                    if solver in weights_b
                ],
                rules["split"],
            )
        typo = len(word) >= rules["typo_min"]
        prefix = len(s) >= rules["prefix_min"]
        for term, packed in terms.items():
            if typo and abs(len(term) - len(s)) <= 1 and one_edit(s, term):
                offer([p], postings(packed), rules["typo"])
            elif prefix and len(term) > len(s) and term.startswith(s):
                offer([p], postings(packed), rules["prefix"])
    for size in range(2, rules["join_max"] + 1):
        for p in range(n - size + 1):
            joined = stem("".join(words[p : p + size]))
            if joined in terms:
                offer(range(p, p + size), postings(terms[joined]), rules["exact"])

    required = required_words(words)
    needed = sum(required)
    ranked = []
    for solver, row in best.items():
        matched = sum(1 for p in range(n) if row[p] > 0 and required[p])
        if matched or needed == 0:
            ranked.append((solver, matched, sum(row)))
    ranked.sort(key=lambda r: (-(r[1] == needed), -r[2] * max(r[1], 1), names[r[0]]))
    return ranked[: rules["limit"]]
