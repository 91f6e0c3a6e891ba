"""Model of segment_total: the total number of seven-segment display segments lit when every number
from the first bound to the second is shown once.

Reference: for a range of at most 2*10^4 numbers, each number's digits looked up in the segment
counts and added. For a longer range, a different exact count: for each decimal place, how many
times each digit stands there among 0..n (by the usual block count), for both prefix totals.
"""
from suite.model_kit import Reader

INT_MAX = 2**31 - 1
SEGMENTS = [6, 2, 5, 5, 4, 5, 6, 3, 7, 6]


def digits_total(x):
    return sum(SEGMENTS[int(ch)] for ch in str(x))


def prefix(n):
    """The segments of 1..n: digit d at place 10^k, counted over 0..n, less the zero itself."""
    total, place = 0, 1
    while place <= n:
        high, cur, low = n // (place * 10), (n // place) % 10, n % place
        for d in range(10):
            count = high * place  # full blocks of 10*place
            if d < cur:
                count += place
            elif d == cur:
                count += low + 1
            if d == 0:
                count -= place  # leading zeros are not shown
            total += count * SEGMENTS[d]
        place *= 10
    return total


def read(r):
    first = r.int("first", 1, INT_MAX)
    second = r.int("second", first, INT_MAX)
    r.require(prefix(second) - prefix(first - 1) <= INT_MAX, "total beyond 32 bits")
    r.end()
    return first, second


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    while True:
        if size == "max":
            first = rng.choice([1, INT_MAX, rng.randint(1, INT_MAX), 10**9])
            second = rng.choice([first, INT_MAX, first + rng.randint(0, 5 * 10**7), 57144103])
        else:
            first = rng.choice([1, 8, 9, 10, 99, 100, rng.randint(1, 2000)])
            second = first + rng.choice([0, 1, 9, 10, rng.randint(0, 3000)])
        text = f"{first} {second}\n"
        if second >= first and validate(text) is None:
            return text


def reference(text):
    first, second = read(Reader(text))
    if second - first <= 2 * 10**4:
        return f"{sum(digits_total(x) for x in range(first, second + 1))}\n"
    return f"{prefix(second) - prefix(first - 1)}\n"


def small_space():
    """Ranges inside 1 .. 60."""
    return (f"{a} {b}\n" for a in range(1, 61) for b in range(a, 61))
