#!/usr/bin/env python3
"""Holds one solver to the input contract on a deterministic corpus of hostile inputs.

Usage: robustness.py [--pending] [--time-limit S] [--dump DIR] SOLVER_BINARY CASES_TOML

Run it on a sanitizer build (the `sanitize` preset's test of each solver does, after the case
table). The corpus is built from the solver's name and case table alone, so every run sees the
same inputs: empty input, blank lines, random bytes, huge tokens, the solver's own case inputs cut
short at several points, each of their values replaced in turn by an extreme (negative, zero, the
32- and 64-bit limits and one past them, a 41-digit number, letters, "nan", "1e300"), all their
values replaced at once by one extreme, counts raised past any limit with the input ending right
after them, and words replaced by long or foreign strings.

Every run fails the solver when it
  - is killed by a signal, or ends with a sanitizer report (standard error, or exit status 86),
  - gives no answer within the time limit (default 10 s), or writes more than 64 MiB.
Every solver is held to the whole contract: it also fails when a run
  - exits with a status other than 0, 2 and the statuses its case table expects,
  - exits 2 with anything on standard output (allowed for streaming solvers, see below),
  - exits 2 without exactly one line `<solver>: <what is wrong>` on standard error,
  - exits 0 with anything on standard error,
  - exits 0 with nothing on standard output, unless a case of its table expects an empty answer,
  - accepts empty or blank input with status 0 (allowed for streaming solvers).

A case table may carry a [robustness] table:
  streaming = true   the solver reads instances until end of input, or answers queries as it
                     reads them: answers printed before a broken instance may stay, and input
                     with no instance at all may be accepted
  unbounded = "why"  a value with no stated bound legitimately asks for a huge amount of work or
                     output: the corpus leaves out values beyond 10^6 either way
With --pending only the crash, sanitizer and time rules apply (for a solver still being built;
--held, the default, applies them all). With --dump DIR every input of the corpus is written to DIR (one file each, named by its label)
for reproducing a failure by hand: `SOLVER < DIR/FILE`.
Prints one line per failure (at most 8, then the corpus stops) and a closing
"N passed, N failed" line; exit status 1 when any run failed.
"""
import argparse
import os
import re
import sys

from suite import corpus, running, tables

SANITIZER_MARKS = ("Sanitizer", "runtime error:")
SANITIZER_EXIT = 86  # the exit status the sanitize preset gives the sanitizers
OUTPUT_LIMIT = 64 << 20
MAX_FAILURES = 8

# The sanitizers' settings of the sanitize test preset, for runs by hand: a report ends the run
# with status 86; leaks are not reported (tables live for the whole run by design).
SANITIZER_ENV = {
    "ASAN_OPTIONS": "abort_on_error=0:exitcode=86:detect_leaks=0",
    "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1:exitcode=86",
}


def run(binary, data, time_limit):
    """Runs the solver on one input: (status or None on time-out, stdout, stderr)."""
    got = running.run(
        [binary],
        data,
        time_limit,
        env={**SANITIZER_ENV, **os.environ},
        output_limit=OUTPUT_LIMIT,
        error_limit=1 << 20,
    )
    return got.status, got.out, got.err


def judge(
    name,
    status,
    stdout,
    stderr,
    held,
    streaming,
    expected_exits,
    blank_input,
    time_limit,
    empty_answers,
):
    """What is wrong with one run, or None."""
    text = stderr.decode("utf-8", "replace")
    if status is None:
        return f"no answer within {time_limit:g} s"
    if status < 0:
        return f"killed by signal {-status}" + (
            " (more than 64 MiB written)" if -status == 25 else ""
        )
    if status == SANITIZER_EXIT or any(mark in text for mark in SANITIZER_MARKS):
        return "sanitizer report: " + " | ".join(text.strip().splitlines()[:3])[:300]
    if not held:
        return None
    if status not in expected_exits:
        return f"exit status {status}"
    if status == 2:
        if stdout and not streaming:
            return f"refused (exit 2) but wrote {len(stdout)} bytes to standard output"
        lines = text.split("\n")
        if (
            len(lines) != 2
            or lines[1] != ""
            or not lines[0].startswith(name + ": ")
            or len(lines[0]) <= len(name) + 2
        ):
            return f"a refusal must write one line '{name}: <what is wrong>', wrote {text[:200]!r}"
    if status == 0:
        if stderr:
            return f"answered (exit 0) but wrote to standard error: {text[:200]!r}"
        if blank_input and not streaming:
            return "accepted an input with no values (exit 0)"
        if not stdout and not empty_answers:
            return "answered (exit 0) with nothing on standard output"
    return None


def show(data):
    return repr(data[:80]) + (f" ... ({len(data)} bytes)" if len(data) > 80 else "")


def check(binary, cases_path, held=True, time_limit=10.0, dump=None, out=sys.stdout):
    """Runs the corpus on one solver; prints failures and returns (passed, failed)."""
    name = os.path.basename(binary)
    table = tables.read(cases_path)
    options = table.get("robustness", {})
    unknown = set(options) - {"streaming", "unbounded"}
    if unknown:
        print(f"FAIL robustness: unknown [robustness] keys {sorted(unknown)}", file=out)
        return 0, 1
    if "unbounded" in options and not str(options["unbounded"]).strip():
        print("FAIL robustness: 'unbounded' needs its reason", file=out)
        return 0, 1
    streaming = bool(options.get("streaming", False))
    cases = table.get("case", [])
    expected_exits = {0, 2} | {case.get("exit", 0) for case in cases}
    # An empty answer is a silent success unless the table shows one for valid input.
    empty_answers = any(
        case.get("exit", 0) == 0 and case.get("output", None) == "" for case in cases
    )

    inputs = corpus.hostile(name, cases, bool(options.get("unbounded")))
    if dump:
        os.makedirs(dump, exist_ok=True)
        for k, (label, data) in enumerate(inputs):
            safe = re.sub(r"[^A-Za-z0-9=.-]+", "_", label)[:60]
            with open(os.path.join(dump, f"{k:03d}_{safe}"), "wb") as f:
                f.write(data)
    passed = failed = 0
    for label, data in inputs:
        status, stdout, stderr = run(binary, data, time_limit)
        blank = not data.strip()
        problem = judge(
            name,
            status,
            stdout,
            stderr,
            held,
            streaming,
            expected_exits,
            blank,
            time_limit,
            empty_answers,
        )
        if problem:
            failed += 1
            print(f"FAIL robustness, {label}: {problem}\n    input {show(data)}", file=out)
            if failed >= MAX_FAILURES:
                print(f"robustness: stopped after {failed} failures", file=out)
                break
        else:
            passed += 1
    return passed, failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--held", action="store_true", default=True)
    group.add_argument("--pending", dest="held", action="store_false")
    parser.add_argument("--time-limit", type=float, default=10.0)
    parser.add_argument("--dump")
    parser.add_argument("binary")
    parser.add_argument("cases")
    args = parser.parse_args()
    passed, failed = check(args.binary, args.cases, args.held, args.time_limit, args.dump)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
