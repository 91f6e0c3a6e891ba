#!/usr/bin/env python3
"""Runs one solver on every case of its case table and compares the results byte for byte.

Usage: run_cases.py [--sanitized] [--robustness] [--skip-heavy] [--time-scale X] [--launcher CMD]
                    SOLVER CASES_TOML

A case table is a TOML file holding an array of [[case]] tables with these keys:
  name         what the case shows (required)
  input        the exact standard input, or
  input_expr   a Python expression that builds it (for inputs too large to store)
  output       the exact expected standard output, or
  output_expr  a Python expression that builds it
  exit         expected exit status (default 0)
  timeout      seconds allowed (default 10)
  heavy        true to skip the case in the sanitizer run (default false)

With --sanitized, heavy cases are skipped, time limits are multiplied by 5 (unless --time-scale
says otherwise), and any sanitizer report on standard error fails the case.
With --robustness, the solver is then also run on the hostile corpus of tools/robustness.py
(the input contract: refusals, exit statuses, no crash or sanitizer report); the sanitize
preset's tests do this.
With --skip-heavy, heavy cases are skipped (the wasm build's tests do this).
With --launcher, the solver is run as CMD SOLVER (CMD split as a shell splits words): the wasm
build runs its modules with "node tools/wasm/run_solver.js".
A top-level [robustness] table holds that check's options and is not read here.
Prints one line per failure with the first differing line shown with repr() so that trailing
blanks and newlines are visible, then a closing "N passed, N failed" line. Exit status 1 when
any case failed or the table is malformed.
"""
import argparse
import shlex
import sys

import robustness  # tools/robustness.py, beside this file
from suite import running, tables

KEYS = {"name", "input", "input_expr", "output", "output_expr", "exit", "timeout", "heavy"}
SANITIZER_MARKS = ("Sanitizer", "runtime error:")


def build(case, key):
    """The text a case gives under `key`, either literally or from its `<key>_expr` rule."""
    literal, rule = case.get(key), case.get(key + "_expr")
    if (literal is None) == (rule is None):
        raise ValueError(f"needs exactly one of '{key}' and '{key}_expr'")
    text = tables.text(case, key)
    if not isinstance(text, str):
        raise ValueError(f"'{key}' must be a string")
    return text.encode("utf-8")


def first_difference(expected, actual):
    """Describes the first line (newline kept) on which expected and actual output differ."""
    exp_lines = expected.decode("utf-8", "replace").splitlines(keepends=True)
    act_lines = actual.decode("utf-8", "replace").splitlines(keepends=True)
    for i in range(max(len(exp_lines), len(act_lines))):
        e = exp_lines[i] if i < len(exp_lines) else None
        a = act_lines[i] if i < len(act_lines) else None
        if e != a:
            show = (
                lambda s: "(no line)"
                if s is None
                else repr(s[:200]) + (" ..." if len(s) > 200 else "")
            )
            return f"line {i + 1}:\n    expected {show(e)}\n    actual   {show(a)}"
    return "outputs differ"


def run_case(binary, case, args):
    """Runs one case; returns None when it passes, else a description of the failure."""
    stdin = build(case, "input")
    expected = build(case, "output")
    want_exit = case.get("exit", 0)
    limit = case.get("timeout", 10) * args.time_scale
    got = running.run(args.launcher + [binary], stdin, limit)
    if got.status is None:
        return f"no answer within {limit:g} s"
    problems = []
    if got.status != want_exit:
        problems.append(f"exit status {got.status}, expected {want_exit}")
    if got.out != expected:
        problems.append("standard output differs at " + first_difference(expected, got.out))
    stderr = got.err.decode("utf-8", "replace")
    if args.sanitized and any(mark in stderr for mark in SANITIZER_MARKS):
        problems.append("sanitizer report")
    if problems and stderr:
        problems.append("standard error:\n    " + "\n    ".join(stderr.splitlines()[:20]))
    return "; ".join(problems) if problems else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sanitized", action="store_true")
    parser.add_argument("--robustness", action="store_true")
    parser.add_argument("--skip-heavy", action="store_true")
    parser.add_argument("--time-scale", type=float)
    parser.add_argument("--launcher", type=shlex.split, default=[])
    parser.add_argument("binary")
    parser.add_argument("cases")
    args = parser.parse_args()
    if args.time_scale is None:
        args.time_scale = 5.0 if args.sanitized else 1.0

    cases = tables.read(args.cases).get("case", [])
    if not cases:
        print(f"{args.cases}: no [[case]] entries")
        return 1

    passed = failed = skipped = 0
    for number, case in enumerate(cases, 1):
        name = case.get("name", f"case {number}")
        unknown = set(case) - KEYS
        try:
            if unknown or "name" not in case:
                raise ValueError(f"unknown keys {sorted(unknown)}" if unknown else "no name")
            if (args.sanitized or args.skip_heavy) and case.get("heavy", False):
                skipped += 1
                continue
            failure = run_case(args.binary, case, args)
        except (ValueError, SyntaxError, NameError, TypeError) as err:
            failure = f"malformed case: {err}"
        if failure:
            failed += 1
            print(f"FAIL {name}: {failure}")
        else:
            passed += 1
    if args.robustness:
        held_passed, held_failed = robustness.check(args.binary, args.cases)
        passed, failed = passed + held_passed, failed + held_failed
    print(f"{passed} passed, {failed} failed" + (f", {skipped} skipped" if skipped else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
