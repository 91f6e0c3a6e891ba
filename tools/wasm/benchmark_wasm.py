#!/usr/bin/env python3
"""Times the WebAssembly build against the native one on the slowest solvers and prints the ratios.

Usage: benchmark_wasm.py [--native-bin DIR] [--wasm-bin DIR] [--top K] [--runs N] [SOLVER ...]

First every solver (or those named) runs natively once on each valid input of its case table
(heavy cases included; tools/benchmark.py's inputs without its rule-built ones), which finds
each solver's heaviest input; the K slowest solvers (--top, default 10) by that input are then
timed N times (--runs, default 5) on it, natively and as WebAssembly under node:
  native s   median wall time of the native binary
  node s     median wall time of `node tools/wasm/run_solver.js NAME.wasm` (start-up of node,
             its worker thread and the module's compilation included)
  engine s   median time of the run itself inside node (a fresh instance of the compiled module,
             from instantiation to exit): what a page's worker spends once the module is loaded
  ratio      node s / native s, and engine s / native s
Each output is checked against the native one ("WRONG" otherwise). The goal is a ratio of at
most 2 on the engine time; rows above it are marked "OVER", with the reason where one is known
(REASONS below). Build both presets first; run it on an idle machine, by hand (not a test):

    python3 tools/wasm/benchmark_wasm.py
    python3 tools/wasm/benchmark_wasm.py --top 20 --runs 3
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import benchmark  # noqa: E402  (tools/benchmark.py: the solvers' valid inputs and native timing)

RUN_SOLVER = ROOT / "tools" / "wasm" / "run_solver.js"
GOAL = 2.0
# Why a solver stays above the goal, where that is understood.
REASONS = {
    "cone_surface_path": "millions of sin, cos and atan2 calls, correctly rounded in double-double "
                         "arithmetic (the native ones use the processor's fused multiply-add)",
}


def node_run(module, in_path, out_path):
    """Wall seconds of one `node run_solver.js` run, and its exit status."""
    with open(in_path, "rb") as fin, open(out_path, "wb") as fout:
        start = time.perf_counter()
        code = subprocess.run(["node", str(RUN_SOLVER), module], stdin=fin, stdout=fout,
                              stderr=subprocess.DEVNULL).returncode
        return time.perf_counter() - start, code


def engine_runs(module, data, runs):
    """Seconds of each run inside node, from the batch mode's .time files, and the outputs."""
    with tempfile.TemporaryDirectory(prefix="benchmark_wasm.") as work:
        for k in range(runs):
            Path(work, f"{k:03d}.in").write_bytes(data)
        subprocess.run(["node", str(RUN_SOLVER), "--batch", work, "--time-limit", "600", module],
                       check=True, stdout=subprocess.DEVNULL)
        times = [float(Path(work, f"{k:03d}.time").read_text()) for k in range(runs)]
        outputs = {Path(work, f"{k:03d}.out").read_bytes() for k in range(runs)}
    return times, outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native-bin", default=str(ROOT / "build" / "release" / "bin"))
    parser.add_argument("--wasm-bin", default=str(ROOT / "build" / "wasm" / "bin"))
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("solvers", nargs="*")
    args = parser.parse_args()

    tables = {p.parent.name: p for p in sorted(ROOT.glob("solvers/*/*/cases.toml"))}
    names = args.solvers or sorted(tables)
    scouted = []  # (native wall of the heaviest input, name, Input)
    with tempfile.TemporaryDirectory(prefix="benchmark_wasm.") as tmpdir:
        tmp = Path(tmpdir)
        out_path = tmp / "out"
        for done, name in enumerate(names, 1):
            print(f"\r[{done}/{len(names)}] scouting {name:<40}", end="", file=sys.stderr, flush=True)
            binary = os.path.join(args.native_bin, name)
            if not os.access(binary, os.X_OK):
                continue
            inputs = benchmark.solver_inputs(name, tables[name], tmp, use_rules=False)
            for inp in inputs:
                inp.measure(binary, out_path, 1)
            if inputs:
                worst = max(inputs, key=benchmark.Input.weight)
                scouted.append((worst.wall(), name, worst))
        print("\r" + " " * 70 + "\r", end="", file=sys.stderr)
        scouted.sort(key=lambda r: r[0], reverse=True)
        chosen = scouted[:args.top]

        print(f"{'solver':<28} {'native s':>9} {'node s':>8} {'engine s':>9} {'ratio':>6} {'engine':>7}  input")
        over = 0
        for _, name, inp in chosen:
            print(f"  timing {name} ...", end="\r", file=sys.stderr, flush=True)
            binary = os.path.join(args.native_bin, name)
            module = os.path.join(args.wasm_bin, name + ".wasm")
            native = []
            for _ in range(args.runs):
                wall, _, _ = benchmark.run_once(binary, inp.path, out_path, inp.timeout)
                native.append(wall)
            expected = out_path.read_bytes()
            node = [node_run(module, inp.path, out_path)[0] for _ in range(args.runs)]
            node_output = out_path.read_bytes()
            engine, outputs = engine_runs(module, inp.path.read_bytes(), args.runs)
            n, w, e = statistics.median(native), statistics.median(node), statistics.median(engine)
            ratio, engine_ratio = w / n, e / n
            marks = []
            if node_output != expected or outputs != {expected}:
                marks.append("WRONG")
            if engine_ratio > GOAL:
                over += 1
                marks.append("OVER" + (": " + REASONS[name] if name in REASONS else ""))
            print(f"{name:<28} {n:9.3f} {w:8.3f} {e:9.3f} {ratio:6.2f} {engine_ratio:7.2f}  {inp.label}"
                  + ("  [" + "; ".join(marks) + "]" if marks else ""))
        print(f"{len(chosen)} slowest of {len(scouted)} solvers, {over} over {GOAL:g}x on the engine "
              f"time (medians of {args.runs} runs)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
