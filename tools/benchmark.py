#!/usr/bin/env python3
"""Times every solver on its heaviest valid inputs and prints one row per solver, slowest first.

Usage: benchmark.py [--bin DIR] [--runs N] [--scout K] [--no-rules] [SOLVER ...]

For each solver (all of them, or those named) the tool takes the valid inputs it knows: every
case of the solver's cases.toml that expects exit status 0 (heavy cases included), plus, for the
few solvers whose limit input is too large to keep in a table, an input built by a rule listed in
RULES below. Each input is run once to find the heaviest (by CPU time, then wall time); the K
heaviest (--scout, default 2) are run N more times (--runs, default 5), and the heaviest of them
by median makes the solver's row. Inputs come from a file and the output goes to a file, so no
pipe is timed.

A row gives the median wall time, the median CPU time (user + system: on a busy machine it shows
how much of the wall time others took), the peak resident memory, the goal (0.1 s, or the
solver's own entry in GOALS), "OVER" when the median wall time passes the goal, and the input
used. Problems are shown after the input: "WRONG" when an output differs from the case's expected
output, "EXIT n" on another exit status, "KILLED" past six times the case's time limit, and
"not built" when the binary is missing.

Peak memory is the ru_maxrss that os.wait4 returns, from one extra run. A process started
straight from Python would report Python's own peak (the kernel keeps the larger peak across
exec), so that run goes through /bin/sh: the tool makes itself a child subreaper (prctl through
ctypes), sh starts the solver in the background and exits, and the orphaned solver, whose memory
before exec was a copy of the small shell, becomes the tool's child. Every solver so shows at
least the shell's 1 to 2 MB.

Run it by hand to find regressions, on an idle machine where possible; it is not part of ctest.
Build the release solvers first:

    cmake --preset release && cmake --build --preset release
    python3 tools/benchmark.py                        # every solver
    python3 tools/benchmark.py photo_vote_winner      # one solver (writes a 690 MB input file)
    python3 tools/benchmark.py --no-rules --runs 3    # only the case tables' inputs, quicker

Exit status 0 when every row is within its goal and without problems, 1 otherwise. Linux, Python
3.11 standard library only.
"""
import argparse
import ctypes
import os
import statistics
import sys
import tempfile
from pathlib import Path

from suite import layout
from suite.timing import Input, solver_inputs

GOAL = 0.1  # seconds at the worst valid input
GOALS = {"photo_vote_winner": 2.5}  # solvers with a goal of their own (700 MB of input)


def photo_vote_input(path):
    """n = 99999999 likes: a permutation of the identifiers 1..1000000 repeated, one like short.

    Every photo but the last of the permutation gets 100 likes; among those, the first photo of
    the permutation had its last like first, so it wins: identifier 12346."""
    block = " ".join(str((j * 7919 + 12345) % 1000000 + 1) for j in range(1000000)).encode() + b" "
    last = block[: block.rstrip().rfind(b" ") + 1]  # the block without its last identifier
    with open(path, "wb") as f:
        f.write(b"99999999\n")
        for _ in range(99):
            f.write(block)
        f.write(last + b"\n")
    return b"12346\n"


# Limit inputs too large to store as cases: solver -> [(description, writer)]. A writer puts the
# input into the file at the given path and returns the expected output (None: not checked).
RULES = {
    "photo_vote_winner": [
        ("rule: n = 99999999 likes, about 690 MB, every identifier in use", photo_vote_input)
    ],
}


PR_SET_CHILD_SUBREAPER = 36


def become_subreaper():
    """Makes orphaned descendants this process's children, so that os.wait4 can reap them."""
    libc = ctypes.CDLL(None, use_errno=True)
    return libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0


def peak_memory(binary, in_path, out_path):
    """Peak resident memory in KB of one run started from a small shell, or None.

    The shell starts the solver in the background and exits at once (a shell that ran one more
    command might reap the finished solver itself); the orphan, running or finished, is then the
    only child left to wait for. No time limit here: the run repeats one that already finished."""
    with open(out_path, "wb") as fout:
        # A background job's standard input is /dev/null unless redirected, hence "< $1".
        script = '"$0" < "$1" 2>/dev/null &'
        shell = os.posix_spawn(
            "/bin/sh",
            ["/bin/sh", "-c", script, binary, str(in_path)],
            os.environ,
            file_actions=[(os.POSIX_SPAWN_DUP2, fout.fileno(), 1)],
        )
        os.wait4(shell, 0)
    try:
        _, _, usage = os.wait4(-1, 0)
    except ChildProcessError:  # not reparented to this process: no subreaper after all
        return None
    return usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument(
        "--bin",
        default=layout.BIN,
        help="directory of the solver binaries (default build/release/bin)",
    )
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each heaviest input")
    parser.add_argument(
        "--scout", type=int, default=2, help="heaviest inputs timed again per solver"
    )
    parser.add_argument("--no-rules", action="store_true", help="leave out the rule-built inputs")
    parser.add_argument("solvers", nargs="*", help="solver names (default: every solver)")
    args = parser.parse_args()

    tables = {name: Path(directory, "cases.toml") for _, name, directory in layout.solvers()}
    names = args.solvers or sorted(tables)
    unknown = [n for n in names if n not in tables]
    if unknown:
        sys.exit("no such solver: " + ", ".join(unknown))

    subreaper = become_subreaper()
    if not subreaper:
        print("cannot become a child subreaper: peak memory is left out", file=sys.stderr)
    rows = []  # (median wall, median cpu, peak KB or None, goal, problem, solver, input label)
    with tempfile.TemporaryDirectory(prefix="benchmark.") as tmpdir:
        tmp = Path(tmpdir)
        out_path = tmp / "out"
        for done, name in enumerate(names, 1):
            print(f"\r[{done}/{len(names)}] {name:<40}", end="", file=sys.stderr, flush=True)
            binary = str(Path(args.bin) / name)
            goal = GOALS.get(name, GOAL)
            if not os.access(binary, os.X_OK):
                rows.append((-1.0, 0.0, None, goal, "not built", name, ""))
                continue
            rules = [] if args.no_rules else RULES.get(name, [])
            inputs = solver_inputs(name, tables[name], tmp, rules)
            if not inputs:
                rows.append((0.0, 0.0, None, goal, "no valid input", name, ""))
                continue
            for inp in inputs:  # one scouting run each
                inp.measure(binary, out_path, 1)
            heaviest = sorted(inputs, key=Input.weight, reverse=True)[: args.scout]
            for inp in heaviest:
                if inp.problem is None:
                    inp.measure(binary, out_path, args.runs)
            worst = max(heaviest, key=Input.weight)
            problems = [f"{inp.problem}: {inp.label}" for inp in inputs if inp.problem]
            peak = None
            if subreaper and worst.problem is None:
                peak = peak_memory(binary, worst.path, out_path)
            rows.append(
                (
                    worst.wall(),
                    statistics.median(worst.cpus),
                    peak,
                    goal,
                    "; ".join(problems),
                    name,
                    worst.label,
                )
            )
            for inp in inputs:
                inp.path.unlink()
    print("\r" + " " * 60 + "\r", end="", file=sys.stderr)

    rows.sort(key=lambda r: r[0], reverse=True)
    print(
        f"{'solver':<30} {'wall s':>8} {'cpu s':>7} {'peak MB':>8} {'goal s':>6}        input used"
    )
    failed = 0
    for wall, cpu, peak, goal, problem, name, label in rows:
        mark = "OVER" if wall > goal else ""
        failed += bool(mark or problem)
        shown = "-" if wall < 0 else f"{wall:.3f}"
        memory = "-" if peak is None else f"{peak / 1024:.1f}"
        text = label if not problem else f"{label}  [{problem}]"
        print(f"{name:<30} {shown:>8} {cpu:7.3f} {memory:>8} {goal:6g}  {mark:<4}  {text}")
    print(
        f"{len(rows)} solvers, {failed} over their goal or with a problem "
        f"(median of {args.runs} runs of the heaviest of {args.scout} inputs each)"
    )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
