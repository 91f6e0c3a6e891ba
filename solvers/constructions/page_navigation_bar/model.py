"""Model of page_navigation_bar: the navigation line of an n-page site with page p open and a
window of k pages on each side.

Reference: the shown pages are those of p - k .. p + k that exist; "<< " comes first when page 1
is not among them, ">>" last when page n is not; each page is followed by a blank, page p in
parentheses.
"""
from suite.model_kit import Reader


def read(r):
    n = r.int("n", 3, 100)
    p = r.int("p", 1, n)
    k = r.int("k", 1, n)
    r.end()
    return n, p, k


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    n = rng.choice([100, 99]) if size == "max" else rng.choice([3, 4, 5, rng.randint(3, 20)])
    p = rng.choice([1, 2, n, n - 1, rng.randint(1, n)])
    k = rng.choice([1, 2, n, p - 1, n - p, p, rng.randint(1, n)])
    return f"{n} {p} {min(n, max(1, k))}\n"


def reference(text):
    n, p, k = read(Reader(text))
    shown = [i for i in range(p - k, p + k + 1) if 1 <= i <= n]
    line = "" if 1 in shown else "<< "
    line += "".join(f"({i}) " if i == p else f"{i} " for i in shown)
    return line + ("" if n in shown else ">>")


def small_space():
    """Every bar of up to 14 pages."""
    return [
        f"{n} {p} {k}\n" for n in range(3, 15) for p in range(1, n + 1) for k in range(1, n + 1)
    ]
