#!/usr/bin/env python3
"""Times the WebAssembly build against the native one on the slowest solvers and prints the ratios.

Usage: benchmark_wasm.py [--native-bin DIR] [--wasm-bin DIR] [--top K] [--runs N] [SOLVER ...]

First every solver (or those named) runs natively once on each valid input of its case table
(heavy cases included; tools/benchmark.py's inputs without its rule-built ones), which finds
each solver's heaviest input (by processor time); the K slowest solvers (--top, default 10) are then
timed N times (--runs, default 5) on it, natively and as WebAssembly under node, in processor
seconds (user + system: on a machine shared with other work, far steadier than wall time):
  native     the native binary
  node       the whole `node tools/wasm/run_solver.js NAME.wasm` process: node's start-up, its
             worker thread, the module's compilation and the run
  first      the first run of a fresh instance inside node: its code compiled as it first runs,
             as in a page's worker, which compiles the module anew for each run
  engine     the later runs (median): the same module once compiled
  optimised  the same with V8's optimising compiler from the start (--no-liftoff): V8 runs code
             in its baseline compiler first and optimises a function only on a later call, so a
             hot loop in a function called once (main) stays in baseline code
  ratio      engine / native, and optimised / native
Each output is checked against the native one ("WRONG" otherwise). The goal is a ratio of at
most 2 (engine against native); rows above it are marked "OVER", with the reason where one is
known (REASONS below). Build both presets first; run it on an idle machine, by hand (not a test):

    python3 tools/wasm/benchmark_wasm.py
    python3 tools/wasm/benchmark_wasm.py --top 20 --runs 3
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from suite import layout, timing  # the solvers' valid inputs and native timing

ROOT = Path(layout.ROOT)

RUN_SOLVER = ROOT / "tools" / "wasm" / "run_solver.js"
GOAL = 2.0
# Why a solver stays above the goal, where that is understood.
REASONS = {
    "cone_surface_path": "about ten million sin, cos and atan2 calls, correctly rounded here (in "
    "double-double arithmetic, a binary128 one for one call in a few hundred) "
    "where the native library's are single evaluations",
    "idle_power_total": "two million values read a character at a time, in a loop that V8 "
    "optimises sooner or later: 1.3 to 2.8 over repeated runs here, 1.3 to "
    "1.8 optimised from the start",
    "card_row_arrangement": "two million putchar calls, 0.03 s in all: the WebAssembly C library's "
    "stdio costs more per call",
}


def node_run(module, in_path, out_path):
    """Processor seconds (user + system, all of node's threads) of one `node run_solver.js` run."""
    with open(in_path, "rb") as fin, open(out_path, "wb") as fout:
        pid = os.posix_spawnp(
            "node",
            ["node", str(RUN_SOLVER), module],
            os.environ,
            file_actions=[
                (os.POSIX_SPAWN_DUP2, fin.fileno(), 0),
                (os.POSIX_SPAWN_DUP2, fout.fileno(), 1),
                (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
            ],
        )
        _, _, usage = os.wait4(pid, 0)
    return usage.ru_utime + usage.ru_stime


def engine_runs(module, data, runs, flags):
    """Processor seconds of each run inside node (batch mode's .time files), and the outputs."""
    with tempfile.TemporaryDirectory(prefix="benchmark_wasm.") as work:
        for k in range(runs):
            Path(work, f"{k:03d}.in").write_bytes(data)
        subprocess.run(
            ["node", str(RUN_SOLVER), "--batch", work, "--time-limit", "600", *flags, module],
            check=True,
            stdout=subprocess.DEVNULL,
        )
        times = [float(Path(work, f"{k:03d}.time").read_text()) for k in range(runs)]
        outputs = {Path(work, f"{k:03d}.out").read_bytes() for k in range(runs)}
    return times, outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native-bin", default=layout.BIN)
    parser.add_argument("--wasm-bin", default=str(ROOT / "build" / "wasm" / "bin"))
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("solvers", nargs="*")
    args = parser.parse_args()

    tables = {name: Path(directory, "cases.toml") for _, name, directory in layout.solvers()}
    names = args.solvers or sorted(tables)
    scouted = []  # (native wall of the heaviest input, name, Input)
    with tempfile.TemporaryDirectory(prefix="benchmark_wasm.") as tmpdir:
        tmp = Path(tmpdir)
        out_path = tmp / "out"
        for done, name in enumerate(names, 1):
            print(
                f"\r[{done}/{len(names)}] scouting {name:<40}", end="", file=sys.stderr, flush=True
            )
            binary = os.path.join(args.native_bin, name)
            if not os.access(binary, os.X_OK):
                continue
            inputs = timing.solver_inputs(name, tables[name], tmp)
            for inp in inputs:
                inp.measure(binary, out_path, 1)
            if inputs:
                worst = max(inputs, key=timing.Input.weight)
                scouted.append((worst.weight()[0], name, worst))
        print("\r" + " " * 70 + "\r", end="", file=sys.stderr)
        scouted.sort(key=lambda r: r[0], reverse=True)
        chosen = scouted[: args.top]

        print(
            f"{'solver':<26} {'native':>7} {'node':>7} {'first':>7} {'engine':>7} {'optimised':>9}"
            f" {'ratio':>6} {'opt.':>5}  input"
        )
        over = 0
        for _, name, inp in chosen:
            print(f"  timing {name} ...", end="\r", file=sys.stderr, flush=True)
            binary = os.path.join(args.native_bin, name)
            module = os.path.join(args.wasm_bin, name + ".wasm")
            native = []
            for _ in range(args.runs):
                _, cpu, _ = timing.run_once(binary, inp.path, out_path, inp.timeout)
                native.append(cpu)
            expected = out_path.read_bytes()
            node = [node_run(module, inp.path, out_path) for _ in range(args.runs)]
            node_output = out_path.read_bytes()
            data = inp.path.read_bytes()
            engine, outputs = engine_runs(module, data, args.runs + 1, [])
            optimised, more = engine_runs(module, data, args.runs + 1, ["--no-liftoff"])
            n = max(statistics.median(native), 0.001)
            w, first = statistics.median(node), engine[0]
            e, o = statistics.median(engine[1:]), statistics.median(optimised[1:])
            marks = []
            if node_output != expected or outputs | more != {expected}:
                marks.append("WRONG")
            if e / n > GOAL:
                over += 1
                marks.append("OVER" + (": " + REASONS[name] if name in REASONS else ""))
            print(
                f"{name:<26} {n:7.3f} {w:7.3f} {first:7.3f} {e:7.3f} {o:9.3f} {e / n:6.2f} {o / n:5.2f}  {inp.label}"
                + ("  [" + "; ".join(marks) + "]" if marks else "")
            )
        print(
            f"{len(chosen)} slowest of {len(scouted)} solvers, {over} over {GOAL:g}x (engine against "
            f"native; processor seconds, medians of {args.runs} runs)"
        )
    return 0


if __name__ == "__main__":
    sys.exit(main())
