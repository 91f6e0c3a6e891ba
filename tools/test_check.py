#!/usr/bin/env python3
"""Tests tools/check.py (what `solve check` runs) on two toy tasks and programs right or wrong in
known ways.

Run: python3 tools/test_check.py   (the release preset's test `check_frame` does)

The toy tasks: "ratio" reads a and b (1..9 each) and prints a / b with six decimals, no newline;
"split" reads n (1..40) and prints any x and y with 0 <= x <= y and x + y = n (more than one right
answer: its model's check decides). Their models and "solvers" are written to a temporary folder;
each program is a small Python script. Ends with a "N passed, N failed" line.
"""
import json
import os
import subprocess
import sys
import tempfile

from suite import layout

CHECK = layout.tool("check")

RATIO_MODEL = """
from suite.model_kit import Reader

def read(r):
    a = r.int("a", 1, 9)
    b = r.int("b", 1, 9)
    r.end()
    return a, b

def validate(text):
    return Reader.check(text, read)

def generate(rng, size):
    return f"{rng.choice([1, 9, rng.randint(1, 9)])} {rng.choice([1, 9, rng.randint(1, 9)])}\\n"

def reference(text):
    a, b = read(Reader(text))
    return f"{a / b:.6f}"
"""
RATIO_CASES = """
[[case]]
name = "one half"
input = "1 2\\n"
output = "0.500000"
"""

SPLIT_MODEL = """
from suite.model_kit import Reader, tokens

def read(r):
    n = r.int("n", 1, 40)
    r.end()
    return n

def validate(text):
    return Reader.check(text, read)

def generate(rng, size):
    return f"{rng.randint(1, 40)}\\n"

def reference(text):
    return f"0 {read(Reader(text))}\\n"

def check(text, output):
    n = read(Reader(text))
    words = tokens(output)
    if len(words) != 2 or not all(w.lstrip("-").isdigit() for w in words):
        return "not two integers"
    x, y = map(int, words)
    if not 0 <= x <= y or x + y != n:
        return f"{x} and {y} are not 0 <= x <= y with x + y = {n}"
    return None
"""

# A program for the ratio task: TAIL decides what it prints for a, b (value = a / b).
PROGRAM = """#!/usr/bin/env python3
import os, signal, sys, time
a, b = map(int, sys.stdin.read().split())
value = a / b
TAIL
"""
RATIO = {
    "right": 'sys.stdout.write(f"{value:.6f}")',
    "newline": 'print(f"{value:.6f}")',
    "wrong_inside": 'print(f"{value + (1 if (a, b) == (7, 5) else 0):.6f}")',
    "off_by_3": 'print(f"{value + 3e-6:.6f}")',
    "within_half": 'print(f"{value + 4e-7:.9f}")',
    "crash": 'if a == 3: os.kill(os.getpid(), signal.SIGSEGV)\nprint(f"{value:.6f}")',
    "hang": 'if a == 4: time.sleep(60)\nprint(f"{value:.6f}")',
    "refuses": 'if b == 6: sys.exit("ratio: b must not be 6")\nprint(f"{value:.6f}")',
}
SPLIT = {
    "right": "n = a\nprint(0, n)",
    "other": "n = a\nprint(n // 2)\nprint(n - n // 2)",
    "wrong": "n = a\nprint(n // 2 + 1, n - n // 2 - 1)",
}

results = []


def expect(label, condition, detail=""):
    results.append(bool(condition))
    if not condition:
        print(f"FAIL {label}" + (f"\n{detail}" if detail else ""))


def script(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, 0o755)
    return path


def check(folder, task, *args):
    proc = subprocess.run(
        [
            sys.executable,
            CHECK,
            task,
            "--model",
            os.path.join(folder, task + ".py"),
            "--cases",
            os.path.join(folder, task + ".toml"),
            "--solver",
            os.path.join(folder, task + "_solver"),
            *args,
        ],
        capture_output=True,
        text=True,
        timeout=600,
    )
    return proc.returncode, proc.stdout + proc.stderr


def main():
    with tempfile.TemporaryDirectory() as folder:
        for task, model, cases in (("ratio", RATIO_MODEL, RATIO_CASES), ("split", SPLIT_MODEL, "")):
            script(folder, task + ".py", model)
            script(folder, task + ".toml", cases)
        ratio = {
            k: script(folder, "ratio_" + k, PROGRAM.replace("TAIL", v)) for k, v in RATIO.items()
        }
        split = {
            k: script(
                folder,
                "split_" + k,
                PROGRAM.replace(
                    "a, b = map(int, sys.stdin.read().split())", "a = int(sys.stdin.read())"
                )
                .replace("value = a / b", "")
                .replace("TAIL", v),
            )
            for k, v in SPLIT.items()
        }
        os.rename(ratio["right"], os.path.join(folder, "ratio_solver"))
        os.rename(split["right"], os.path.join(folder, "split_solver"))

        status, out = check(folder, "ratio", "--n", "20", "--", ratio["newline"])
        expect(
            "a newline-only difference agrees, and the summary notes the form",
            status == 0
            and "instances agree" in out
            and "(the whole space of a and b)" in out
            and "ends with a newline" in out,
            out,
        )
        status, out = check(folder, "ratio", "--exact", "--n", "5", "--", ratio["newline"])
        expect(
            "--exact holds the program to the suite's bytes",
            status == 1 and "wrong answer" in out and "bytes" in out,
            out,
        )

        status, out = check(folder, "ratio", "--n", "5", "--", ratio["wrong_inside"])
        expect(
            "a program wrong at one interior value is found by listing the space, and shown",
            status == 1
            and "wrong answer: token 1" in out
            and "the whole space of a and b" in out
            and "    7 5" in out
            and "[1.400000]" in out
            and "[2.400000]" in out,
            out,
        )

        status, out = check(folder, "ratio", "--n", "5", "--", ratio["off_by_3"])
        expect(
            "a real off by three units of its last decimal is wrong",
            status == 1 and "is off by more than" in out,
            out,
        )
        status, out = check(folder, "ratio", "--n", "5", "--", ratio["within_half"])
        expect("a real within half a unit, with more decimals, agrees", status == 0, out)

        status, out = check(folder, "ratio", "--n", "5", "--", ratio["crash"])
        expect(
            "a crash is named by its signal and shrunk",
            status == 1 and "crashed: SIGSEGV" in out and "\n    3 1\n" in out,
            out,
        )
        status, out = check(folder, "ratio", "--n", "5", "--time-limit", "1", "--", ratio["hang"])
        expect(
            "a hang is reported with the time limit",
            status == 1 and "did not finish within 1 s" in out,
            out,
        )
        status, out = check(folder, "ratio", "--n", "5", "--", ratio["refuses"])
        expect(
            "a refused valid input shows the exit status and standard error",
            status == 1
            and "refused a valid input: exit status 1" in out
            and "ratio: b must not be 6" in out,
            out,
        )
        status, out = check(folder, "ratio", "--", os.path.join(folder, "no_such_program"))
        expect(
            "a command that cannot run exits 69 with one line",
            status == 69 and out.count("\n") == 1 and "Traceback" not in out,
            out,
        )

        status, out = check(folder, "split", "--n", "10", "--", split["other"])
        expect("another right answer agrees through the model's check", status == 0, out)
        status, out = check(folder, "split", "--n", "10", "--", split["wrong"])
        expect(
            "a wrong answer the check refuses is told with the check's reason",
            status == 1 and "not a right answer" in out and "one right answer" in out,
            out,
        )

        status, out = check(folder, "ratio", "--json", "--n", "5", "--", ratio["off_by_3"])
        try:
            data = json.loads(out)
        except ValueError:
            data = {}
        expect(
            "--json gives the verdict and the instance",
            status == 1 and data.get("verdict") == "wrong" and data.get("input"),
            out,
        )

        given = script(folder, "given.in", "7 5\n")
        right, wrong = script(folder, "right.out", "1.4\n"), script(folder, "wrong.out", "1.3\n")
        status, out = check(folder, "ratio", "--answer", given, right)
        expect("one answer you have: right", status == 0 and "right" in out, out)
        status, out = check(folder, "ratio", "--answer", given, wrong)
        expect("one answer you have: wrong", status == 1 and "wrong answer" in out, out)

        sets = []
        for attempt in ("one", "two"):
            target = os.path.join(folder, "set_" + attempt)
            status, out = check(folder, "ratio", "--set", target, "--seed", "9")
            expect("--set writes a test set", status == 0, out)
            sets.append(
                {
                    name: open(os.path.join(target, name), "rb").read()
                    for name in sorted(os.listdir(target))
                }
            )
        manifest = sets[0].get("manifest.tsv", b"").decode().splitlines()
        expect(
            "a test set is the same for the same seed, with a manifest of every instance",
            sets[0] == sets[1]
            and len(manifest) - 1 == sum(n.endswith(".in") for n in sets[0])
            and sets[0].get("001.out") == b"0.500000",
            manifest[:3],
        )

    print(f"{sum(results)} passed, {len(results) - sum(results)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
