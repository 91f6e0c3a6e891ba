#!/usr/bin/env python3
"""Runs every solver of two native builds (GCC's and Clang's, say) on the same inputs and wants
the same results: standard output, exit status and standard error, byte for byte.

Usage: compare_builds.py [--random N] [--max M] [--jobs J] BIN_A BIN_B [SOLVER ...]

BIN_A and BIN_B hold the binaries (build/release/bin, build/clang/bin). The inputs of each
solver are those the WebAssembly comparison uses (tools/suite/comparing.py): every case of
its case table, the hostile corpus, N random instances (--random, default 12) from its model or
redrawn from its cases; here also the heavy cases, and M instances at the limits' size from the
model (--max, default 2), as the stress test generates them. Prints one line per difference (at
most 5 per solver) and a closing "N passed, N failed" line counting inputs; exit status 1 on any
difference.
"""
import argparse
import concurrent.futures
import os
import random
import sys
import time
import zlib

from suite import comparing, layout


def inputs_for(name, directory, count, large):
    inputs = comparing.inputs_for(name, directory, count, heavy=True)
    model = comparing.load_model(directory) if large else None
    if model is not None:
        rng = random.Random(zlib.crc32(name.encode()) ^ 0x1A7E)
        for k in range(large):
            made = model.generate(rng, "max")
            inputs.append(
                (
                    f"model instance at the limits {k + 1}",
                    made.encode() if isinstance(made, str) else made,
                )
            )
    return inputs


def compare(name, first, second, inputs):
    passed, report = 0, []
    for label, data in inputs:
        a = comparing.run_native(first, data)
        b = comparing.run_native(second, data)
        if a == b:
            passed += 1
            continue
        problems = [
            what
            for what, x, y in zip(("exit", "standard output", "standard error"), a, b)
            if x != y
        ]
        report.append(
            f"FAIL {name}, {label}: {', '.join(problems)} differ: "
            f"{comparing.show(a[1])} against {comparing.show(b[1])}\n"
            f"    input {comparing.show(data)}"
        )
    failed = len(inputs) - passed
    if len(report) > 5:
        report = report[:5] + [f"FAIL {name}: {len(report) - 5} more differences"]
    return passed, failed, report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--random", type=int, default=12)
    parser.add_argument("--max", type=int, default=2)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("first_bin")
    parser.add_argument("second_bin")
    parser.add_argument("solvers", nargs="*")
    args = parser.parse_args()
    dirs = {name: directory for _, name, directory in layout.solvers()}
    names = args.solvers or sorted(dirs)
    unknown = [n for n in names if n not in dirs]
    if unknown:
        sys.exit("compare_builds: no such solver: " + ", ".join(unknown))
    missing = [
        n
        for n in names
        for d in (args.first_bin, args.second_bin)
        if not os.path.isfile(os.path.join(d, n))
    ]
    if missing:
        print("compare_builds: not built: " + ", ".join(missing[:10]))
        print(f"0 passed, {len(missing)} failed")
        return 1
    started = time.monotonic()
    passed = failed = 0

    def one(name):
        inputs = inputs_for(name, dirs[name], args.random, args.max)
        return compare(
            name,
            os.path.join(args.first_bin, name),
            os.path.join(args.second_bin, name),
            inputs,
        )

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for p, f, report in pool.map(one, names):
            passed, failed = passed + p, failed + f
            for line in report:
                print(line, flush=True)
    print(f"{len(names)} solvers, {passed + failed} inputs, in {time.monotonic() - started:.0f} s")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
