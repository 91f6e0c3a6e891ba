"""The inputs and runs on which two builds of one solver are compared: the native build against the
WebAssembly one (tools/wasm/compare_native.py), GCC's against Clang's (tools/compare_builds.py).

For each solver: every case of its table (the heavy ones where asked), the hostile corpus
(corpus.py), for the solvers that read reals with scanf the bare-exponent variants of a valid case
input, and random instances from its model, or its short valid case inputs with their numbers
redrawn, plus those built on purpose where redrawing rarely gives a valid input (GENERATORS).
"""
import math
import os
import random
import re
import zlib

from . import corpus, models, running, tables

NATIVE_TIME_LIMIT = 20
NUMBER = re.compile(rb"-?\d+(?:\.\d+)?")


def cone_points(rng):
    """A valid cone_surface_path input: a cone, then two points on its base or lateral surface."""
    r, h = (
        rng.choice([(3, 4), (10, 10), (50, 50), (1000, 1), (7, 300)])
        if rng.random() < 0.5
        else (rng.randint(1, 100), rng.randint(1, 100))
    )
    lines = [f"{r} {h}"]
    for _ in range(2):
        angle = rng.uniform(0, 6.283185307179586)
        if rng.random() < 0.3:  # on the base disc
            rho, z = rng.uniform(0, r), 0.0
        else:  # on the lateral surface, at height z
            z = rng.uniform(0, h)
            rho = r * (1 - z / h)
        lines.append(f"{rho * math.cos(angle):.4f} {rho * math.sin(angle):.4f} {z:.4f}")
    return ("\n".join(lines) + "\n").encode()


# A solver reads reals where a scanf format of its source has a floating conversion ("%lf").
READS_REALS = re.compile(rb'scanf\("[^"]*%\d*L?l?[aefgAEFG]')
# Numbers that end where glibc's scanf has taken more than the number (an exponent without
# digits, "0x1p", "0x."), or that musl's reads otherwise ("-nan"), in place of a real.
BARE_EXPONENTS = [b"1e", b"2.5e+", b"-3E-", b"7.e", b"0x1p", b"0x.", b"-nan"]


def bare_exponents(data):
    """Variants of a valid input: each of BARE_EXPONENTS in place of its first number, an "e"
    after every number, "e+" after the first number (before its white space: "2.5e+ 3") and the
    input cut after its last number with "e+" added."""
    spans = [m.span() for m in NUMBER.finditer(data)]
    if not spans:
        return []
    s, e = spans[0]
    made = [
        (f"first number = {value.decode()}", data[:s] + value + data[e:])
        for value in BARE_EXPONENTS
    ]
    made.append(("an e after every number", NUMBER.sub(lambda m: m.group(0) + b"e", data)))
    made.append(("e+ after the first number", data[:e] + b"e+" + data[e:]))
    made.append(("cut after the last number, then e+", data[: spans[-1][1]] + b"e+"))
    return made


# Random valid instances built on purpose, for solvers whose valid inputs a redrawing of numbers
# rarely hits: solver -> function(rng) -> bytes.
GENERATORS = {"cone_surface_path": cone_points}


def redraw(rng, data):
    """data with each number replaced, half the time, by a random one of as many digits."""

    def one(match):
        token = match.group(0)
        if rng.random() < 0.5:
            return token
        sign = b"-" if token.startswith(b"-") else b""
        whole, _, frac = token.lstrip(b"-").partition(b".")
        digits = str(
            rng.randint(10 ** (len(whole) - 1) if len(whole) > 1 else 0, 10 ** len(whole) - 1)
        )
        if frac:
            digits += "." + "".join(rng.choice("0123456789") for _ in frac)
        return sign + digits.encode()

    return NUMBER.sub(one, data)


def load_model(directory):
    path = os.path.join(directory, "model.py")
    if not os.path.exists(path):
        return None
    try:
        module = models.load(path, "model_" + os.path.basename(directory))
    except Exception as err:  # a model being written may not load yet: fall back to redrawing
        print(f"note: {path} does not load ({err}); numbers redrawn instead", flush=True)
        return None
    return module if hasattr(module, "generate") else None


def inputs_for(name, directory, count, heavy=False):
    """[(label, bytes)] for one solver, without repeats; with heavy=True the heavy cases of its
    table too (a native comparison affords them)."""
    table = tables.read(os.path.join(directory, "cases.toml"))
    cases = table.get("case", [])
    options = table.get("robustness", {})
    inputs = []
    valid = []
    for number, case in enumerate(cases, 1):
        if case.get("heavy", False) and not heavy:
            continue
        data = tables.text(case).encode("utf-8")
        inputs.append((f"case {number}", data))
        if case.get("exit", 0) == 0 and len(data) <= 4096 and not case.get("heavy", False):
            valid.append(data)
    inputs += corpus.hostile(name, cases, bool(options.get("unbounded")))
    with open(os.path.join(directory, name + ".cpp"), "rb") as f:
        if valid and READS_REALS.search(f.read()):
            inputs += [
                ("bare exponent: " + label, data) for label, data in bare_exponents(valid[0])
            ]
    rng = random.Random(zlib.crc32(name.encode()) ^ 0x5EED)
    model = load_model(directory)
    for k in range(count):
        if model is not None:
            made = model.generate(rng, "small")
            inputs.append(
                (f"model instance {k + 1}", made.encode() if isinstance(made, str) else made)
            )
        elif valid:
            inputs.append((f"redrawn instance {k + 1}", redraw(rng, rng.choice(valid))))
        if name in GENERATORS:
            inputs.append((f"random instance {k + 1}", GENERATORS[name](rng)))
    return corpus.unique(inputs)


def run_native(binary, data, limit=NATIVE_TIME_LIMIT):
    """(exit status or "timeout", standard output, standard error) of a native binary."""
    got = running.run([binary], data, limit)
    return ("timeout", b"", b"") if got.status is None else (str(got.status), got.out, got.err)


def show(data, limit=80):
    """A short printable form of bytes for a report line."""
    return repr(data[:limit]) + (f" ... ({len(data)} bytes)" if len(data) > limit else "")
