#!/usr/bin/env python3
"""Runs every solver's native and WebAssembly builds on the same inputs and wants the same results.

Usage: compare_native.py [--random N] [--jobs J] [--keep DIR] NATIVE_BIN WASM_BIN [SOLVER ...]

NATIVE_BIN holds the release preset's binaries (build/release/bin), WASM_BIN the wasm preset's
modules (build/wasm/bin/NAME.wasm). For each solver (every one, or those named) the inputs are:
  - every case of its cases.toml but the heavy ones,
  - the hostile corpus of tools/suite/corpus.py (empty, blank, random bytes, huge tokens, cut and
    junk-suffixed case inputs, 32- and 64-bit extremes, numbers past 64 bits, long words),
  - for the solvers that read reals with scanf, a valid case input with bare exponents ("1e",
    "2.5e+ 3", an input ending in "e+", "0x1p") and other numbers that musl's scanf reads
    otherwise than glibc's but for tools/wasm/floatscan.c,
  - N random instances (--random, default 12): from the solver's model (model.py beside it, its
    generate(rng, "small")) where there is one, else the short valid case inputs with their
    numbers redrawn at random to as many digits (many then stay valid, the rest are refused the
    same way by both builds), plus, for the solvers in GENERATORS, instances built on purpose
    (cone_surface_path's points on the cone); tools/suite/comparing.py makes these inputs.
Each input runs natively and under node (tools/wasm/run_solver.js in batch mode: one compile,
a fresh instance per input), and both must give the same standard output, exit status and
standard error (the refusal line). A run that WebAssembly's own limits stopped (the engine's
stack, memory) is listed as LIMIT and does not fail: the page shows it as such, never as an
answer. The math functions' sample (crmath_sample, tools/wasm/math/sample.cpp) and the float
reader's (reals_sample, tools/wasm/reals_sample.cpp, on lists of hard numbers) are compared too.

Prints one line per difference (at most 5 per solver) with the input, the slowest solvers, and
a closing "N passed, N failed" line counting inputs; exit status 1 on any difference. The wasm
preset registers it as the test compare_native (the release preset must be built first, as CI
does). Inputs and results of solvers that differed stay in --keep DIR when given.
"""
import argparse
import concurrent.futures
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

from suite import layout
from suite.comparing import BARE_EXPONENTS, inputs_for, run_native, show
from suite.layout import ROOT

RUN_SOLVER = os.path.join(ROOT, "tools", "wasm", "run_solver.js")
WASM_TIME_LIMIT = 80


def reals_inputs():
    """Inputs of reals_sample: lists of numbers that are hard to read exactly (integers, long
    mantissas with exponents past both ends of the range, the exact midpoints between two
    neighbouring doubles and the numbers just beside them, subnormals, hexadecimal numbers of up
    to 70 bits), each list ended by a number that glibc's scanf reads only in part."""
    from decimal import Decimal, localcontext

    rng = random.Random(20261213)
    digits = lambda n: "".join(rng.choice("0123456789") for _ in range(n))
    made = []
    for ending in BARE_EXPONENTS:
        words = []
        for _ in range(3000):
            kind = rng.randrange(6)
            if kind == 0:
                words.append(str(rng.randint(-(10**19), 10**19)))
            elif kind == 1:
                words.append(
                    f"{digits(rng.randint(1, 40))}.{digits(rng.randint(0, 40))}e{rng.randint(-400, 400)}"
                )
            elif kind == 2:
                x = rng.uniform(0, 1) * 10.0 ** rng.randint(-310, 300)
                with localcontext() as context:
                    context.prec = 800
                    middle = (Decimal(x) + Decimal(math.nextafter(x, math.inf))) / 2
                    words.append(
                        format(rng.choice([middle, middle.next_plus(), middle.next_minus()]), "e")
                    )
            elif kind == 3:
                words.append(
                    f"{rng.randint(1, 9)}.{digits(rng.randint(0, 20))}e-{rng.randint(300, 330)}"
                )
            elif kind == 4:
                words.append(
                    f"0x{rng.getrandbits(rng.randint(1, 70)):x}p{rng.randint(-1100, 1100)}"
                )
            else:
                words.append(repr(rng.uniform(-1e6, 1e6)))
        made.append(
            (f"3000 hard reals, then {ending.decode()}", (" ".join(words) + " ").encode() + ending)
        )
    return made


def compare(name, binary, module, inputs, keep):
    """Runs both builds on every input: (passed, failed, limits, report lines, seconds)."""
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="compare." + name + ".")
    for k, (_, data) in enumerate(inputs):
        with open(os.path.join(work, f"{k:05d}.in"), "wb") as f:
            f.write(data)
    wasm = subprocess.Popen(
        ["node", RUN_SOLVER, "--batch", work, "--time-limit", str(WASM_TIME_LIMIT), module],
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
    )
    native = [run_native(binary, data) for _, data in inputs]
    wasm_output = wasm.communicate()[0]
    report, passed, failed, limits = [], 0, 0, 0
    if wasm.returncode != 0:
        report.append(
            f"FAIL {name}: the batch run failed: {wasm_output.decode(errors='replace')[:500]}"
        )
        return 0, len(inputs), 0, report, time.monotonic() - started
    for k, (label, data) in enumerate(inputs):
        base = os.path.join(work, f"{k:05d}")
        with open(base + ".status") as f:
            status_lines = f.read().splitlines()
        with open(base + ".out", "rb") as f:
            out = f.read()
        with open(base + ".err", "rb") as f:
            err = f.read()
        status = status_lines[0]
        want = native[k]
        if len(status_lines) > 1:  # stopped by the engine's limit: shown as such, not an answer
            limits += 1
            report.append(f"LIMIT {name}, {label}: {status_lines[1]} (native: exit {want[0]})")
            continue
        problems = []
        if status != want[0]:
            problems.append(f"exit {want[0]} native, {status} wasm")
        if out != want[1]:
            problems.append(f"standard output {show(want[1])} native, {show(out)} wasm")
        if err != want[2]:
            problems.append(f"standard error {show(want[2], 200)} native, {show(err, 200)} wasm")
        if problems:
            failed += 1
            if failed <= 5:
                report.append(
                    f"FAIL {name}, {label}: " + "; ".join(problems) + f"\n    input {show(data)}"
                )
        else:
            passed += 1
    if failed > 5:
        report.append(f"FAIL {name}: {failed - 5} more differences")
    if failed and keep:
        shutil.copytree(work, os.path.join(keep, name), dirs_exist_ok=True)
    shutil.rmtree(work, ignore_errors=True)
    return passed, failed, limits, report, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--random", type=int, default=12)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--keep")
    parser.add_argument("native_bin")
    parser.add_argument("wasm_bin")
    parser.add_argument("solvers", nargs="*")
    args = parser.parse_args()
    if not os.path.isdir(args.native_bin):
        print(
            f"compare_native: no native build in {args.native_bin}: build the release preset first"
        )
        print("0 passed, 1 failed")
        return 1

    dirs = {}
    for table in sorted(
        os.path.join(ROOT, p)
        for p in subprocess.run(
            ["git", "ls-files", "solvers/*/*/cases.toml"], cwd=ROOT, capture_output=True, text=True
        ).stdout.split()
    ):
        directory = os.path.dirname(table)
        name = os.path.basename(directory)
        if os.path.exists(os.path.join(directory, name + ".cpp")):
            dirs[name] = directory
    if not dirs:  # not a git checkout: every solver directory
        dirs = {name: directory for _, name, directory in layout.solvers()}
    names = args.solvers or sorted(dirs)
    samples = ("crmath_sample", "reals_sample")
    unknown = [n for n in names if n not in dirs and n not in samples]
    if unknown:
        sys.exit("compare_native: no such solver: " + ", ".join(unknown))

    jobs = []
    for name in names:
        if name in samples:
            continue
        inputs = inputs_for(name, dirs[name], args.random)
        jobs.append(
            (
                name,
                os.path.join(args.native_bin, name),
                os.path.join(args.wasm_bin, name + ".wasm"),
                inputs,
            )
        )
    if not args.solvers or "reals_sample" in args.solvers:
        jobs.append(
            (
                "reals_sample",
                os.path.join(args.native_bin, "reals_sample"),
                os.path.join(args.wasm_bin, "reals_sample.wasm"),
                reals_inputs(),
            )
        )
    if not args.solvers or "crmath_sample" in args.solvers:
        jobs.append(
            (
                "crmath_sample",
                os.path.join(args.native_bin, "crmath_sample"),
                os.path.join(args.wasm_bin, "crmath_sample.wasm"),
                [("200000 arguments", b"200000\n"), ("no count", b"")],
            )
        )

    started = time.monotonic()
    passed = failed = limits = 0
    timings = []
    missing = [j[0] for j in jobs if not os.path.exists(j[1]) or not os.path.exists(j[2])]
    if missing:
        print("compare_native: not built: " + ", ".join(missing[:10]))
        print(f"0 passed, {len(missing)} failed")
        return 1
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {
            pool.submit(compare, name, binary, module, inputs, args.keep): name
            for name, binary, module, inputs in jobs
        }
        for future in concurrent.futures.as_completed(futures):
            p, f, lim, report, seconds = future.result()
            passed, failed, limits = passed + p, failed + f, limits + lim
            timings.append((seconds, futures[future], p + f + lim))
            for line in report:
                print(line, flush=True)
    timings.sort(reverse=True)
    print("slowest: " + ", ".join(f"{n} {s:.1f} s ({k} inputs)" for s, n, k in timings[:5]))
    print(
        f"{len(jobs)} programs, {passed + failed + limits} inputs, {limits} stopped by a "
        f"WebAssembly limit, in {time.monotonic() - started:.0f} s"
    )
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
