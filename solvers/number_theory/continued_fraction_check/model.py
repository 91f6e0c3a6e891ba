"""Model of continued_fraction_check: does p/q equal a1 + 1/(a2 + 1/(... + 1/an))?

Reference: evaluate the continued fraction from its last term up with exact fractions and
compare; with n = 0 terms the answer is "NO" (as the solver's contract states).
"""
from fractions import Fraction
from itertools import product

from suite.model_kit import Reader

LL_MAX = 2**63 - 1
UNREACHED = {"n max": "an input of 2^63 - 1 terms"}


def read(r):
    p = r.int("p", 1, LL_MAX)
    q = r.int("q", 1, LL_MAX)
    r.require(q <= p, "q > p")
    n = r.int("n", 0, LL_MAX)
    terms = []
    for _ in range(n):
        terms.append(r.int("a[i]", 1, LL_MAX))
    r.end()
    return p, q, terms


def validate(text):
    return Reader.check(text, read)


def reference(text):
    p, q, terms = read(Reader(text))
    if not terms:
        return "NO"
    value = Fraction(terms[-1])
    for a in reversed(terms[:-1]):
        value = a + 1 / value
    return "YES" if value == Fraction(p, q) else "NO"


def expansion(p, q):
    terms = []
    while q:
        terms.append(p // q)
        p, q = q, p % q
    return terms


def generate(rng, size):
    while True:
        if size == "max":
            p = rng.choice([LL_MAX, 4660046610375530309, rng.randint(1, LL_MAX)])
            q = rng.choice([1, 2, 2880067194370816120, rng.randint(1, p)])
        else:
            p = rng.choice([rng.randint(1, 60), rng.randint(1, 10**6), rng.randint(1, LL_MAX)])
            q = rng.choice([1, p, rng.randint(1, p)])
        if q > p:
            continue
        terms = expansion(p, q)
        kind = rng.random()
        if kind < 0.2 and terms[-1] > 1:
            terms = terms[:-1] + [terms[-1] - 1, 1]  # the other expansion, ending in 1
        elif kind < 0.35:
            terms = terms[:-1]
        elif kind < 0.5:
            terms = terms + [1]
        elif kind < 0.7:
            i = rng.randrange(len(terms))
            terms[i] = max(1, terms[i] + rng.choice([1, -1]))
        elif kind < 0.75:
            terms = []
        elif kind < 0.8:
            terms = [rng.choice([1, LL_MAX]) for _ in range(rng.randint(1, 4))]
        return f"{p} {q}\n{len(terms)}\n{' '.join(map(str, terms))}\n"


def small_space():
    """Fractions p/q with q <= p <= 6 against up to three terms from 1 to 3."""
    return (
        f"{p} {q}\n{len(terms)}\n" + " ".join(map(str, terms)) + "\n"
        for p in range(1, 7)
        for q in range(1, p + 1)
        for n in range(4)
        for terms in product(range(1, 4), repeat=n)
    )
