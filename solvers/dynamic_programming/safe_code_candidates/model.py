"""Model of safe_code_candidates: how many codes of n binary digits match each of m attempts in
exactly as many positions as that attempt's score says?

Reference: for n <= 12, try every one of the 2^n codes. Longer codes (up to 40 digits) are not
tried one by one, so there the reference counts codes digit by digit instead: a table from the
tuple of matches still owed to each attempt to the number of code prefixes owing them, where a
prefix that owes a negative count, or more than the digits left, is dropped.
"""
from itertools import product

from suite.model_kit import Reader


def read(r):
    n = r.int("n", 0, 40)
    m = r.int("m", 1, 10)
    attempts = []
    for i in range(m):
        r.require(
            r.pos < len(r.text) and r.text[r.pos] in " \t\n\v\f\r",
            "no white space before an attempt",
        )
        r.skip_white()
        s = "".join(r.char("digit", "01", skip=False) for _ in range(n))
        if n > 0:
            r.require(
                r.pos < len(r.text) and r.text[r.pos] in " \t\n\v\f\r",
                "attempt longer than n digits",
            )
        score = r.int("first score", 0, 5) if i == 0 else r.int("score", 0, 32767)
        attempts.append((s, score))
    r.end()
    return n, attempts


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        n, m = 40, rng.choice([10, 10, 2])
    else:
        n = rng.choice([0, 1, 2, 3, 5, 6, 8, 10, 11, 12, rng.randint(0, 12), rng.randint(17, 40)])
        m = rng.choice([1, 2, 3, 10, rng.randint(1, 10)])
    hidden = [rng.choice("01") for _ in range(n)]
    lines = []
    for i in range(m):
        if rng.random() < 0.3 and lines:
            s = lines[-1][0]
        else:
            bias = rng.random()
            s = "".join(rng.choice("01") if rng.random() < bias else h for h in hidden)
        score = sum(a == b for a, b in zip(s, hidden))
        if i == 0:
            if score > 5 or rng.random() < 0.2:
                # keep the first attempt within five matches: move it towards the complement
                pos = [j for j in range(n) if s[j] == hidden[j]]
                rng.shuffle(pos)
                keep = set(pos[: rng.randint(0, min(5, len(pos)))])
                s = "".join(
                    s[j] if j in keep or s[j] != hidden[j] else "10"[int(s[j])] for j in range(n)
                )
                score = len(keep) if rng.random() < 0.8 else rng.randint(0, 5)
        elif rng.random() < 0.2:
            score = rng.choice([0, n, n + 1, 32767, max(0, score + rng.choice([-1, 1]))])
        lines.append((s, score))
    sep = rng.choice(["\n", "\r\n", " "])
    return f"{n} {m}" + "".join(f"{sep}{s} {c}" for s, c in lines) + "\n"


def reference(text):
    n, attempts = read(Reader(text))
    if n <= 12:
        count = 0
        for code in range(1 << n):
            bits = format(code, f"0{n}b") if n else ""
            if all(sum(a == b for a, b in zip(bits, s)) == c for s, c in attempts):
                count += 1
        return f"{count}\n"
    owed = {tuple(c for _, c in attempts): 1}
    for j in range(n):
        left = n - j - 1
        nxt = {}
        for state, ways in owed.items():
            for digit in "01":
                new = tuple(c - (s[j] == digit) for (s, _), c in zip(attempts, state))
                if all(0 <= c <= left for c in new):
                    nxt[new] = nxt.get(new, 0) + ways
        owed = nxt
    return f"{sum(owed.values())}\n"


def small_space():
    """Codes of 1..3 digits, one or two attempts, scores 0..n (the first at most 5)."""
    for n in range(1, 4):
        attempts = [(s, k) for s in product("01", repeat=n) for k in range(n + 1)]
        for m in (1, 2):
            for log in product(attempts, repeat=m):
                yield f"{n} {m}\n" + "".join("".join(s) + f" {k}\n" for s, k in log)
