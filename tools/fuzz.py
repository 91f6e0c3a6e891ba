#!/usr/bin/env python3
"""Fuzzes solvers with AFL++ under AddressSanitizer and UndefinedBehaviorSanitizer, by hand.

Usage: fuzz.py [--seconds S] [--out DIR] NAME_OR_SUBSYSTEM [...]

Each named solver (or every solver of a named subsystem) is compiled with afl-clang-fast++ and
both sanitizers, with no recovery, so that undefined behaviour and out-of-bounds access abort the
run and count as crashes. AFL++ then feeds it standard input for the given time (default 60 s
per solver; a subsystem shares nothing: each solver gets the full time), starting from the inputs
of its case table. Every crash and hang found is minimised with afl-tmin and reported with its
file, its bytes, and the first lines the solver wrote to standard error on it; the files stay in
DIR/<solver>/ (default build/fuzz) for `build/fuzz/<solver>/<solver> < FILE`.

Needs AFL++ (Debian package afl++) and clang. Exit status 1 when anything was found, 2 when
the tools are missing or a name is unknown. Not part of the tests; run it for deeper searches
than the robustness corpus of tools/robustness.py makes.
"""
import argparse
import glob
import os
import shutil
import subprocess
import sys

from suite import layout, tables

FLAGS = [
    "-std=c++17",
    "-O1",
    "-g",
    "-ffp-contract=off",
    "-fsanitize=address,undefined",
    "-fno-sanitize-recover=all",
    "-fno-omit-frame-pointer",
]
ENV = {
    "AFL_SKIP_CPUFREQ": "1",
    "AFL_NO_UI": "1",
    "AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES": "1",
    "AFL_NO_AFFINITY": "1",
    "ASAN_OPTIONS": "abort_on_error=1:detect_leaks=0:symbolize=0",
    "UBSAN_OPTIONS": "halt_on_error=1:abort_on_error=1:print_stacktrace=1",
}
HANG_MS = 2000


def solver_dirs(names):
    """[(solver, directory)] for solver and subsystem names."""
    found = []
    for name in names:
        dirs = [
            (solver, directory)
            for subsystem, solver, directory in layout.solvers()
            if name in (subsystem, solver)
        ]
        if not dirs:
            sys.exit(f"fuzz: no solver or subsystem named {name}")
        found += dirs
    return found


def seeds(directory, into):
    """Writes the case table's inputs (short ones) as AFL++'s starting corpus."""
    os.makedirs(into, exist_ok=True)
    cases = tables.read(os.path.join(directory, "cases.toml")).get("case", [])
    count = 0
    for number, case, text in tables.inputs(cases):
        if len(text) <= 10000:
            with open(os.path.join(into, f"case{number:03d}"), "w") as f:
                f.write(text)
            count += 1
    if not count:
        with open(os.path.join(into, "empty"), "w") as f:
            f.write("1\n")


def fuzz(name, directory, seconds, out_root):
    work = os.path.join(out_root, name)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    binary = os.path.join(work, name)
    env = dict(os.environ, **ENV)
    build = subprocess.run(
        [
            "afl-clang-fast++",
            *FLAGS,
            "-o",
            binary,
            *sorted(glob.glob(os.path.join(directory, "*.cpp"))),
        ],
        env=env,
        capture_output=True,
        text=True,
    )
    if build.returncode:
        print(f"{name}: build failed\n{build.stderr}")
        return 1
    seeds(directory, os.path.join(work, "in"))
    print(f"{name}: fuzzing for {seconds} s", flush=True)
    with open(os.path.join(work, "afl-fuzz.log"), "wb") as log:
        subprocess.run(
            [
                "afl-fuzz",
                "-i",
                os.path.join(work, "in"),
                "-o",
                os.path.join(work, "out"),
                "-V",
                str(seconds),
                "-t",
                str(HANG_MS),
                "-m",
                "none",
                "--",
                binary,
            ],
            env=env,
            stdout=log,
            stderr=subprocess.STDOUT,
        )
    if not os.path.exists(os.path.join(work, "out", "default", "fuzzer_stats")):
        print(f"{name}: afl-fuzz did not run; see {work}/afl-fuzz.log")
        return 1
    found = 0
    for kind in ("crashes", "hangs"):
        for path in sorted(glob.glob(os.path.join(work, "out", "default", kind, "id:*"))):
            label = "crash" if kind == "crashes" else "hang"
            small = os.path.join(work, f"{label}-{found:03d}")
            tmin = ["afl-tmin", "-i", path, "-o", small, "-m", "none", "-t", str(HANG_MS)]
            if kind == "hangs":
                tmin.append("-H")
            if subprocess.run(
                [*tmin, "--", binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
            ).returncode or not os.path.exists(small):
                shutil.copy(path, small)
            with open(small, "rb") as f:
                data = f.read()
            found += 1
            print(
                f"{name}: {label} {small}\n    input {data[:120]!r}"
                + (f" ... ({len(data)} bytes)" if len(data) > 120 else "")
            )
            if label == "crash":
                try:
                    run = subprocess.run(
                        [binary], input=data, capture_output=True, timeout=10, env=env
                    )
                    report = run.stderr.decode("utf-8", "replace").strip().splitlines()
                    for line in [l for l in report if "ERROR" in l or "runtime error" in l][
                        :2
                    ] or report[:2]:
                        print("    " + line[:200])
                except subprocess.TimeoutExpired:
                    print("    (no answer within 10 s on a plain run)")
    if not found:
        print(f"{name}: nothing found")
    return 1 if found else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--out", default=os.path.join(layout.ROOT, "build", "fuzz"))
    parser.add_argument("names", nargs="+")
    args = parser.parse_args()
    missing = [
        tool for tool in ("afl-clang-fast++", "afl-fuzz", "afl-tmin") if not shutil.which(tool)
    ]
    if missing:
        print(f"fuzz: {', '.join(missing)} not found: install AFL++ (apt-get install afl++)")
        return 2
    status = 0
    for name, directory in solver_dirs(args.names):
        status |= fuzz(name, directory, args.seconds, os.path.abspath(args.out))
    return status


if __name__ == "__main__":
    sys.exit(main())
