"""Model of digit_set_count: how many of n positive integers contain every decimal digit 0 .. k
(the solver takes the reading "every digit 0 .. k occurs").

Reference: the set of characters of each number's decimal text against {0 .. k}.
"""
from model_kit import Reader

INT_MAX = 2 ** 31 - 1
UNREACHED = {"n max": "an input of 2^31 - 1 numbers, over 20 GB of text"}


def read(r):
    n = r.int("n", 1, INT_MAX)
    k = r.int("k", 0, 9)
    values = [r.int("value", 1, INT_MAX) for _ in range(n)]
    r.end()
    return k, values


def validate(text):
    return Reader.check(text, read)


def reference(text):
    k, values = read(Reader(text))
    need = set("0123456789"[: k + 1])
    return f"{sum(1 for v in values if need <= set(str(v)))}\n"


def generate(rng, size):
    if size == "max":
        n = 100000
        k = rng.choice([9, 0, 7])
        values = [rng.choice([1234567890, INT_MAX, 1023456789, rng.randint(1, INT_MAX)]) for _ in range(n)]
    else:
        n = rng.choice([1, 2, 3, rng.randint(1, 12)])
        k = rng.randint(0, 9)
        values = []
        for _ in range(n):
            digits = list("0123456789"[: k + 1])
            rng.shuffle(digits)
            if rng.random() < 0.4 and digits:
                digits.pop()
            digits += [rng.choice("0123456789") for _ in range(rng.randint(0, 2))]
            rng.shuffle(digits)
            text = "".join(digits).lstrip("0") or "1"
            v = int(text[:10])
            if v > INT_MAX:
                v = int(text[:9])
            values.append(rng.choice([v, v, rng.randint(1, INT_MAX), 1, 10, 1234560]))
    return f"{n} {k}\n{' '.join(map(str, values))}\n"
