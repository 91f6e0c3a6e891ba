"""The tally of a test script: check(condition, what) counts a pass or prints "FAIL what";
finish() prints the closing "N passed, N failed" line and exits 1 when anything failed.
finish(missing) says that an optional part could not run (a package is missing): the test is
then skipped (exit 77, CTest's SKIP_RETURN_CODE), or fails where SOLVERS_REQUIRE_OPTIONAL is set.

    from suite.testing import check, finish
    check(got == want, "the help names every subcommand")
    finish()
"""
import os
import sys

failures = []
passed = 0


def check(condition, what):
    """Counts condition as a pass, or records and prints what failed."""
    global passed
    if condition:
        passed += 1
    else:
        failures.append(what)
        print(f"FAIL {what}")


def finish(missing=None):
    print(f"{passed} passed, {len(failures)} failed")
    if failures:
        sys.exit(1)
    if missing:
        print(missing)
        sys.exit(1 if os.environ.get("SOLVERS_REQUIRE_OPTIONAL", "") not in ("", "0") else 77)
    sys.exit(0)
