"""Model of digit_append_divisible: a lengthened by n digits so that it is divisible by b after
every appended digit, or -1.

Reference: the chosen answer: the smallest digit that makes 10a + digit divisible by b, then
n - 1 zeros; -1 when no digit does. check() verifies by meaning: the text a followed by n digits,
each prefix from the first appended digit on divisible by b; and -1 only where no first digit
fits.
"""
from model_kit import Reader


def read(r):
    a = r.int("a", 1, 100000)
    b = r.int("b", 1, 100000)
    n = r.int("n", 1, 100000)
    r.end()
    return a, b, n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        a, b = rng.choice([(100000, 100000), (99999, 100000), (100000, rng.randint(1, 11))])
        return f"{a} {b} 100000\n"
    a = rng.choice([1, 5, 12, rng.randint(1, 100), 100000, rng.randint(1, 100000)])
    b = rng.choice([1, 4, 7, 10, 11, 13, 19, rng.randint(1, 30), rng.randint(1, 100000), 100000])
    n = rng.choice([1, 2, 3, rng.randint(1, 20)])
    return f"{a} {b} {n}\n"


def reference(text):
    a, b, n = read(Reader(text))
    for digit in range(10):
        if (10 * a + digit) % b == 0:
            return f"{a}{digit}" + "0" * (n - 1)
    return "-1"


def check(text, output):
    a, b, n = read(Reader(text))
    if output == "-1":
        return "a first digit fits" if any((10 * a + d) % b == 0 for d in range(10)) else None
    head = str(a)
    tail = output[len(head):]
    if not output.startswith(head) or len(tail) != n or not tail.isdigit():
        return f"not {a} followed by {n} digits"
    value = a
    for i, ch in enumerate(tail):
        value = (value * 10 + int(ch)) % b
        if value:
            return f"not divisible by {b} after digit {i + 1}"
    return None
