"""Model of max_bounded_step_sum: the largest sum of a sequence of integers p[1..t] with p[1] = a,
p[t] = b and |p[i+1] - p[i]| <= d.

Reference: for short sequences of small values, a table over (position, value) of the best sum of
p[1..i] ending in that value, every step -d..d tried. Otherwise entry i is at most
min(a + (i-1)d, b + (t-i)d), and that sequence itself keeps every step within d, so its sum is the
answer: added entry by entry for t <= 10^5, else as two arithmetic progressions split at the last
i where the rising bound is the smaller one.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1


def read(r):
    a = r.int("a", 1, INT_MAX)
    b = r.int("b", 1, INT_MAX)
    t = r.int("t", 2, INT_MAX)
    d = r.int("d", 0, INT_MAX)
    r.require(abs(a - b) <= (t - 1) * d, "no sequence with these ends")
    r.end()
    return a, b, t, d


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            a, b = (rng.choice([1, INT_MAX, rng.randint(1, INT_MAX)]) for _ in range(2))
            t = rng.choice([INT_MAX, 2, rng.randint(2, INT_MAX), rng.randint(2, 1000)])
            need = -(-abs(a - b) // (t - 1))
            d = rng.choice([INT_MAX, need, need + 1, rng.randint(need, INT_MAX), 0, 1])
        else:
            a, b = (rng.choice([1, 2, rng.randint(1, 12)]) for _ in range(2))
            t = rng.choice([2, 3, rng.randint(2, 8)])
            need = -(-abs(a - b) // (t - 1))
            d = rng.choice([0, 1, need, need + 1, rng.randint(need, need + 4)])
        text = f"{a} {b} {t} {d}\n"
        if validate(text) is None:
            return text


def reference(text):
    a, b, t, d = read(Reader(text))
    if t <= 10 and a + b + t * d <= 200:
        best = {a: a}  # value of p[i] -> best sum of p[1..i]
        for _ in range(t - 1):
            nxt = {}
            for v, s in best.items():
                for w in range(v - d, v + d + 1):
                    nxt[w] = max(nxt.get(w, s + w), s + w)
            best = nxt
        return str(best[b])
    if t <= 10**5:
        return str(sum(min(a + (i - 1) * d, b + (t - i) * d) for i in range(1, t + 1)))
    if d == 0:
        return str(a * t)
    k = max(0, min(t, (b - a + (t + 1) * d) // (2 * d)))  # last i with a + (i-1)d the smaller
    rising = k * a + d * k * (k - 1) // 2  # a, a + d, ..., a + (k-1)d
    rest = t - k  # b + (t-i)d for i = k+1..t
    falling = rest * b + d * rest * (rest - 1) // 2
    return str(rising + falling)


def small_space():
    """a and b from 1 to 4, t from 2 to 5, d from 0 to 3, where a sequence exists."""
    return (
        f"{a} {b} {t} {d}\n"
        for a in range(1, 5)
        for b in range(1, 5)
        for t in range(2, 6)
        for d in range(4)
        if abs(a - b) <= (t - 1) * d
    )
