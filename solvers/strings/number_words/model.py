"""Model of number_words: an integer from 0 to 99 in lowercase English words, a compound joined by
a hyphen ("twenty-one").

Reference: the words of every number from 0 to 99, listed out in full from the names of the units,
the teens and the tens.
"""
from suite.model_kit import Reader

UNITS = "zero one two three four five six seven eight nine".split()
TEENS = "ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen".split()
TENS = {
    2: "twenty",
    3: "thirty",
    4: "forty",
    5: "fifty",
    6: "sixty",
    7: "seventy",
    8: "eighty",
    9: "ninety",
}

WORDS = UNITS + TEENS
for tens in range(2, 10):
    WORDS.append(TENS[tens])
    WORDS += [TENS[tens] + "-" + UNITS[unit] for unit in range(1, 10)]


def read(r):
    s = r.int("s", 0, 99)
    r.end()
    return s


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    if size == "max":
        return f"{rng.choice([99, 90, 21, 20])}\n"
    return (
        rng.choice(["", " ", "\n"])
        + f"{rng.choice([0, 1, 9, 10, 11, 19, 20, 21, 29, 30, 40, 99, rng.randint(0, 99)])}\n"
    )


def reference(text):
    return WORDS[read(Reader(text))]
