#!/usr/bin/env python3
"""Tests tools/stress.py and tools/suite/model_kit.py on a toy task with solvers that are right or
wrong in known ways.

Run: python3 tools/test_stress.py   (the release preset's test `stress_frame` does)

The toy task: n (1..6), then n integers in -9..9; the answer is their sum and a newline. Its
model is written to a temporary folder, and each "solver" is a small Python script: the right one
must pass; each faulty one (a wrong answer, a refused minimum, an accepted value out of range,
output on a refusal, a hang) must fail with the fault shrunk to a small input; the coverage check
must name the limits its case table misses; --gen must work as documented. (Running a person's
program against a solver is tools/check.py's, tested by tools/test_check.py.)
Ends with a "N passed, N failed" line.
"""
import os
import subprocess
import sys
import tempfile

from suite import layout
from suite.model_kit import Reader, within_last_digit

STRESS = layout.tool("stress")

MODEL = """
from suite.model_kit import Reader

def read(r):
    n = r.int("n", 1, 6)
    values = [r.int("v", -9, 9) for _ in range(n)]
    r.end()
    return values

def validate(text):
    return Reader.check(text, read)

def generate(rng, size):
    n = 6 if size == "max" else rng.randint(1, 6)
    return f"{n}\\n" + " ".join(str(rng.choice([-9, 9, 0, rng.randint(-9, 9)])) for _ in range(n)) + "\\n"

def reference(text):
    return f"{sum(read(Reader(text)))}\\n"
"""

# The right solver, and faulty ones made from it by one substitution each.
SOLVER = """#!/usr/bin/env python3
import re, sys
tokens = re.findall(r"\\S+", sys.stdin.read())
def refuse(why):
    sys.stderr.write("toy: " + why + "\\n"); sys.exit(2)
try:
    n = int(tokens[0])
except (IndexError, ValueError):
    refuse("expected n")
if not 1 <= n <= 6:
    refuse("n is outside 1..6")
total = 0
for i in range(n):
    try:
        v = int(tokens[1 + i])
    except (IndexError, ValueError):
        refuse("expected a value")
    if not -9 <= v <= 9:
        refuse("a value is outside -9..9")
    total += v
print(total)
"""
FAULTS = {
    "wrong answer": (
        "print(total)",
        "print(total + (1 if 7 in [abs(int(t)) for t in tokens[1:n+1]] else 0))",
    ),
    "minimum refused": ("not 1 <= n", "not 2 <= n"),
    "value past the maximum accepted": ("-9 <= v <= 9", "-9 <= v <= 10"),
    "output on a refusal": ("sys.stderr.write(", 'print("0"); sys.stderr.write('),
    "a hang": ("print(total)", "print(total)\nif n == 6:\n    while True: pass"),
}

CASES_PART = """
[[case]]
name = "one value"
input = "1\\n-9\\n"
output = "-9\\n"
"""
CASES_FULL = (
    CASES_PART
    + """
[[case]]
name = "six values at the top"
input = "6\\n9 9 9 9 9 9\\n"
output = "54\\n"
"""
)

results = []


def expect(label, condition, detail=""):
    results.append(condition)
    if not condition:
        print(f"FAIL {label}" + (f"\n{detail}" if detail else ""))


def stress(folder, solver, *extra, cases=CASES_FULL):
    with open(os.path.join(folder, "cases.toml"), "w") as f:
        f.write(cases)
    proc = subprocess.run(
        [
            sys.executable,
            STRESS,
            "toy",
            "--model",
            os.path.join(folder, "model.py"),
            "--cases",
            os.path.join(folder, "cases.toml"),
            "--solver",
            solver,
            "--n",
            "25",
            "--mutations",
            "40",
            "--timeout",
            "2",
            *extra,
        ],
        capture_output=True,
        text=True,
        timeout=600,
    )
    return proc.returncode, proc.stdout + proc.stderr


def script(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, 0o755)
    return path


def main():
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "model.py"), "w") as f:
            f.write(MODEL)
        right = script(folder, "right", SOLVER)

        status, out = stress(folder, right, "--coverage-check")
        expect("the right solver passes", status == 0 and "1 passed, 0 failed" in out, out)

        for label, (old, new) in FAULTS.items():
            assert old in SOLVER, label
            faulty = script(folder, label.replace(" ", "_"), SOLVER.replace(old, new, 1))
            status, out = stress(folder, faulty)
            expect(f"{label} is caught", status == 1 and "0 passed, 1 failed" in out, out)
            if label == "wrong answer":
                # shrunk to one value of 7 or -7
                expect(
                    "a wrong answer is shrunk to its core",
                    "input (4 characters" in out or "input (3 characters" in out,
                    out,
                )

        status, out = stress(folder, right, "--coverage-check", cases=CASES_PART)
        expect(
            "coverage names the limits no case reaches",
            status == 1 and "n max" in out and "v max" in out and "n min" not in out,
            out,
        )
        with open(os.path.join(folder, "model.py"), "a") as f:
            f.write('UNREACHED = {"n max": "toy reason", "v max": "toy reason"}\n')
        status, out = stress(folder, right, "--coverage-check", cases=CASES_PART)
        expect("UNREACHED explains the limits left", status == 0, out)

        gen = [
            sys.executable,
            STRESS,
            "--gen",
            "toy",
            "--model",
            os.path.join(folder, "model.py"),
            "--seed",
            "5",
        ]
        first = subprocess.run(gen, capture_output=True, text=True).stdout
        second = subprocess.run(gen, capture_output=True, text=True).stdout
        expect(
            "--gen prints one valid instance, the same for the same seed",
            first == second and Reader.check(first, lambda r: (r.int("n", 1, 6))) is None,
            first,
        )

    # The kit's reading follows the solvers' formatted input.
    def ints(text, count):
        r = Reader(text)
        return [r.int("x", -10, 10) for _ in range(count)]

    expect("integers skip every kind of white space", ints(" \t\n\v\f\r3\r\n-4", 2) == [3, -4])
    expect("a glued tail after the last value is ignored", ints("1.5", 1) == [1])
    expect(
        "a glued tail before the next value makes it unreadable",
        Reader.check("1.5 2", lambda r: ints_read(r, 2)) == "x: not an integer",
    )
    expect(
        "a value past 64 bits is refused",
        "beyond 64 bits" in Reader.check("1" + "0" * 40, lambda r: r.int("x")),
    )
    expect(
        "NaN is outside every real range",
        Reader.check("nan", lambda r: r.real("x", 0, 1)) is not None,
    )
    expect(
        "words keep to their alphabet and length",
        Reader.check("abc", lambda r: r.word("w", "ab", 1, 5)) is not None
        and Reader.check("abab", lambda r: r.word("w", "ab", 1, 3)) is not None
        and Reader.check("abab", lambda r: r.word("w", "ab", 1, 4)) is None,
    )
    expect(
        "last-digit tolerance allows one unit only",
        within_last_digit("1.25 x\n", "1.26 x\n")
        and not within_last_digit("1.25\n", "1.27\n")
        and not within_last_digit("1.25\n", "1.250\n"),
    )

    print(f"{sum(results)} passed, {len(results) - sum(results)} failed")
    return 0 if all(results) else 1


def ints_read(r, count):
    return [r.int("x", -10, 10) for _ in range(count)]


if __name__ == "__main__":
    sys.exit(main())
