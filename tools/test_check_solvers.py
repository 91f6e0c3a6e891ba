#!/usr/bin/env python3
"""Every solver passes `solve check` against itself, and against itself with a newline added to
its answer: the models' comparisons, checkers and instance lists hold for right programs.

Run: python3 tools/test_check_solvers.py BIN_DIR [NAME...] [--full] [--itself] [--log=FILE]
     (the release preset's test `check_solvers` runs it on every solver with --quick's budget: a
     few instances of each origin; --full uses the default budget, and with --itself, the solver
     alone, times the default run as a person runs it); the ten slowest are named; --log=FILE
     appends one JSON line per solver and program (seconds, instances agreed by origin, verdict)

Prints one line per solver that does not agree, with check's report, and ends with a
"N passed, N failed" line (one count per solver and program).
"""
import contextlib
import io
import json
import os
import sys
import time

import check
from suite import layout

# The solver's answer with a newline after it, its exit status kept.
NEWLINE = ["sh", "-c", '"$0"; status=$?; echo; exit $status']


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    full = "--full" in sys.argv
    programs = (("itself", None), ("with a newline added", NEWLINE))
    if "--itself" in sys.argv:  # the timing of the default run, as a person runs it
        programs = programs[:1]
    if not args:
        print(__doc__)
        return 64
    bin_dir, names = args[0], args[1:] or layout.modelled()
    logs = [a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--log=")]
    log = open(logs[-1], "a") if logs else None
    passed = failed = 0
    times = []
    for name in names:
        solver = os.path.join(bin_dir, name)
        for label, wrapper in programs:
            command = (wrapper or []) + [solver]
            out = io.StringIO()
            start = time.monotonic()
            with contextlib.redirect_stdout(out):
                status = check.main(
                    [name, "--json", "--solver", solver]
                    + ([] if full else ["--quick"])
                    + ["--"]
                    + command
                )
            seconds = time.monotonic() - start
            times.append((seconds, name, label))
            try:
                result = json.loads(out.getvalue())
            except ValueError:
                result = {"verdict": out.getvalue()}
            if log:
                entry = {"name": name, "program": label, "seconds": round(seconds, 2)}
                log.write(json.dumps({**entry, **result}) + "\n")
                log.flush()
            if status == 0:
                passed += 1
            else:
                failed += 1
                print(f"FAIL {name} against {label}: {json.dumps(result)[:1500]}")
    print("the slowest:")
    for seconds, name, label in sorted(times, reverse=True)[:10]:
        print(f"{seconds:6.1f} s  {name} ({label})")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
