#!/usr/bin/env python3
"""Times what `solve` adds to a piped run: N runs of a solver started directly against N runs of
the same solver through tools/solve/solve, input piped in and output piped out, as a script runs
them. Prints each way's wall time per run (median and mean, in milliseconds), its CPU time per
run (user and system, the figure the machine's load changes least), the difference, and what it
comes to over the N runs.

Usage: bench_solve.py [--runs N] [--bin DIR] [SOLVER]

SOLVER (default even_split_check) runs on its example input from docs/solvers.json, the one the
catalogue shows. The two ways alternate in blocks of a tenth of the runs each, so that a change in
the machine's load falls on both; every run's answer and exit status are compared with the
solver's own, and a difference stops the tool. By hand only, not part of ctest; on a busy machine
the medians say more than the means. Python standard library only.
"""
import argparse
import json
import os
import resource
import statistics
import subprocess
import sys
import time

from suite import layout


def timed(argv, stdin, env):
    """Wall time and CPU time (user and system, of the child) of one run, and its result."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(argv, input=stdin, capture_output=True, env=env)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
    return wall, cpu, (done.returncode, done.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("solver", nargs="?", default="even_split_check")
    parser.add_argument("--runs", type=int, default=1000, help="runs each way (default 1000)")
    parser.add_argument(
        "--bin", default=layout.BIN, help="the solvers' directory (default build/release/bin)"
    )
    args = parser.parse_args()
    if args.runs < 10:
        parser.error("--runs must be at least 10")
    with open(layout.INDEX, encoding="utf-8") as f:
        entries = {entry["name"]: entry for entry in json.load(f)["solvers"]}
    if args.solver not in entries or not entries[args.solver].get("example"):
        sys.exit(f"bench_solve: no solver '{args.solver}' with an example in docs/solvers.json")
    binary = os.path.abspath(os.path.join(args.bin, args.solver))
    if not os.access(binary, os.X_OK):
        sys.exit(f"bench_solve: {binary} is not built")
    stdin = entries[args.solver]["example"]["input"].encode()
    env = dict(os.environ, SOLVE_BIN_DIR=os.path.dirname(binary))
    ways = {
        "direct": [binary],
        "through solve": [os.path.join(layout.TOOLS, "solve", "solve"), args.solver],
    }
    want = timed(ways["direct"], stdin, env)[2]
    times = {way: [] for way in ways}
    cpu = {way: [] for way in ways}
    block = args.runs // 10
    for round_ in range(10):
        order = list(ways) if round_ % 2 == 0 else list(ways)[::-1]
        for way in order:
            for _ in range(block if round_ < 9 else args.runs - 9 * block):
                seconds, used, got = timed(ways[way], stdin, env)
                if got != want:
                    sys.exit(f"bench_solve: {way} answered {got!r}, the solver {want!r}")
                times[way].append(seconds)
                cpu[way].append(used)

    print(
        f"{args.solver} on its example input, {args.runs} piped runs each way, in alternating "
        f"blocks of {block}"
    )
    print(f"{'':>14}  {'median ms':>9}  {'mean ms':>9}  {'total s':>8}  {'CPU ms':>7}")
    for way, values in times.items():
        print(
            f"{way:>14}  {statistics.median(values) * 1e3:9.3f}  "
            f"{statistics.fmean(values) * 1e3:9.3f}  {sum(values):8.3f}  "
            f"{statistics.fmean(cpu[way]) * 1e3:7.3f}"
        )
    extra = statistics.median(times["through solve"]) - statistics.median(times["direct"])
    extra_mean = statistics.fmean(times["through solve"]) - statistics.fmean(times["direct"])
    extra_cpu = statistics.fmean(cpu["through solve"]) - statistics.fmean(cpu["direct"])
    print(
        f"solve adds {extra * 1e3:.3f} ms a run (median; mean {extra_mean * 1e3:.3f} ms, "
        f"CPU {extra_cpu * 1e3:.3f} ms), {extra_mean * args.runs:.2f} s over {args.runs} runs"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
