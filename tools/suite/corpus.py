"""The hostile inputs of a solver: a deterministic corpus built from its name and case table.

tools/robustness.py holds a solver to the input contract on it; tools/wasm/compare_native.py
wants the same results from the native and WebAssembly builds on it.
"""
import random
import re
import zlib

from suite import tables

BIG = 10**6  # values beyond +-BIG are left out for solvers marked `unbounded`

# Replacements for one numeric value, and for one word.
EXTREMES = [
    "-1",
    "0",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "4294967297",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775809",
    "1" + "0" * 40,
    "x",
    "nan",
    "1e300",
    "-0.5",
]
WORDS = ["a" * 100000, "#$%", "\u00e9\u00e9"]
COUNT_PAST_LIMIT = ["1000000000", "2147483647", "100001"]
ALL_VALUES = [
    "0",
    "-1",
    "1000000",
    "2147483647",
    "-2147483648",
    "4294967297",
    "9223372036854775807",
    "-9223372036854775808",
]

NUMBER = re.compile(rb"[-+]?\d+(?:\.\d+)?")
TOKEN = re.compile(rb"\S+")


def numeric_value(text):
    try:
        return float(text)
    except ValueError:
        return None


def hostile(name, cases, unbounded):
    """The hostile inputs for one solver: a list of (label, bytes), without repeats."""
    rng = random.Random(zlib.crc32(name.encode()))
    inputs = [
        ("empty input", b""),
        ("one newline", b"\n"),
        ("blank lines", b"\n\n \n\t\n"),
        ("blanks only", b"   "),
        ("a word", b"hello world\n"),
        ("a lone minus", b"-\n"),
        ("a lone plus", b"+\n"),
        ("letters then digits", b"abc 12\n"),
        ("41-digit negative", b"-" + b"9" * 41 + b"\n"),
        ("two-million-letter token", b"a" * 2_000_000 + b"\n"),
    ]
    if not unbounded:
        inputs.append(("two-million-digit token", b"9" * 2_000_000 + b"\n"))
    for size in (16, 300, 5000):
        inputs.append((f"{size} random bytes", rng.randbytes(size)))

    # Seeds: the table's own valid inputs, short enough to mutate value by value.
    seeds = []
    for number, case, text in tables.inputs(
        cases, keep=lambda case: case.get("exit", 0) == 0 and not case.get("heavy", False)
    ):
        data = text.encode("utf-8")
        if 0 < len(data) <= 4096:
            seeds.append((f"case {number}", data))
    if len(seeds) > 4:
        seeds = [seeds[0], seeds[-1]] + rng.sample(seeds[1:-1], 2)

    def allowed(value):
        v = numeric_value(value)
        return not unbounded or v is None or v != v or abs(v) <= BIG

    for rank, (label, data) in enumerate(seeds):
        tokens = [m.span() for m in TOKEN.finditer(data)]
        numbers = [k for k, (s, e) in enumerate(tokens) if NUMBER.fullmatch(data[s:e])]
        words = [k for k in range(len(tokens)) if k not in numbers]
        # Cut short: before and after a few tokens, and inside the last one.
        cuts = sorted(
            {tokens[k][0] for k in range(min(3, len(tokens)))}
            | {tokens[k][1] for k in rng.sample(range(len(tokens)), min(3, len(tokens)))}
            | {len(data.rstrip()) - 1}
        )
        for cut in cuts:
            if 0 < cut < len(data.rstrip()):
                inputs.append((f"{label} cut after byte {cut}", data[:cut]))
        # One value replaced by an extreme: every extreme for the first seed's first values,
        # a few for the rest.
        picked = numbers[:6] + rng.sample(numbers[6:], min(2, len(numbers[6:])))
        for k in picked:
            s, e = tokens[k]
            extremes = EXTREMES if rank == 0 and k in numbers[:4] else rng.sample(EXTREMES, 4)
            for value in extremes:
                if allowed(value):
                    inputs.append(
                        (
                            f"{label} value {k + 1} = {value[:12]}",
                            data[:s] + value.encode() + data[e:],
                        )
                    )
        # Every value replaced at once by one extreme: limits that only break together.
        for value in ALL_VALUES if rank == 0 else rng.sample(ALL_VALUES, 2):
            if numbers and allowed(value):
                parts, last = [], 0
                for k in numbers:
                    s, e = tokens[k]
                    parts += [data[last:s], value.encode()]
                    last = e
                inputs.append((f"{label} every value = {value}", b"".join(parts) + data[last:]))
        # A count raised past any limit, with the input ending right after it.
        for k in numbers[:3]:
            s, _ = tokens[k]
            for value in COUNT_PAST_LIMIT:
                if allowed(value):
                    inputs.append(
                        (
                            f"{label} value {k + 1} = {value} then end of input",
                            data[:s] + value.encode() + b"\n",
                        )
                    )
        # A word made long or foreign.
        for k in words[:2]:
            s, e = tokens[k]
            for word in WORDS:
                inputs.append(
                    (
                        f"{label} word {k + 1} = {word[:6]!r} ({len(word)} chars)",
                        data[:s] + word.encode() + data[e:],
                    )
                )

    return unique(inputs)


def unique(inputs):
    """[(label, bytes)] without repeats: the first label of each input."""
    kept, seen = [], set()
    for label, data in inputs:
        if data not in seen:
            seen.add(data)
            kept.append((label, data))
    return kept
