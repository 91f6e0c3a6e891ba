#!/usr/bin/env python3
"""Tests that everything made from solve's table of subcommands (tools/solve/commands.py) agrees
with it: the bash completion is what the table gives, every subcommand has its handler in
solve.py and is known to the shell script `solve`, `solve help`, solve(1) and the completion name
every subcommand and option, the manual pages pass `mandoc -T lint`, and the version is the one
CMakeLists.txt states.

Usage: test_commands.py SOURCE_DIR PROJECT_VERSION   (registered in CTest as `solve_table`)

Without mandoc the lint is skipped (exit 77 at the end) unless SOLVERS_REQUIRE_OPTIONAL is set.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT, PROJECT_VERSION = sys.argv[1], sys.argv[2]
HERE = os.path.join(ROOT, "tools", "solve")
import commands  # noqa: E402  (beside this test)
from suite.testing import check, finish  # noqa: E402


tool = os.path.join(HERE, "commands.py")
got = subprocess.run(
    [sys.executable, tool, "--completion", "--check", "--root", ROOT],
    capture_output=True,
    text=True,
)
check(got.returncode == 0, f"solve.bash is what the table gives ({got.stderr.strip()})")

with open(os.path.join(HERE, "solve.py"), encoding="utf-8") as f:
    source = f.read()
for entry in commands.TABLE:
    check(
        entry.handler in ("help", "version") or f"\ndef cmd_{entry.handler}(" in source,
        f"solve.py has cmd_{entry.handler} for {entry.name}",
    )

# The shell script passes every subcommand word to solve.py rather than taking it for a solver.
with open(os.path.join(HERE, "solve"), encoding="utf-8") as f:
    script = f.read()
listed = re.search(r"'' \| \*\[!a-z0-9_\]\* \| ([a-z |]+)\)", script)
words = {w for e in commands.TABLE for w in (e.name, *e.aliases) if re.fullmatch(r"[a-z0-9_]+", w)}
check(
    listed is not None and set(listed.group(1).replace(" ", "").split("|")) == words,
    f"the shell script solve lists the subcommands {sorted(words)}",
)

# The usage line a subcommand prints when its arguments are missing shows the table's forms
# (solve list needs none).
for entry in commands.TABLE:
    for word in (entry.name, *entry.aliases):
        if not entry.forms or word.startswith("-") or entry.handler in ("help", "list"):
            continue
        got = subprocess.run(
            [sys.executable, os.path.join(HERE, "solve.py"), word], capture_output=True, text=True
        )
        forms = [" ".join(synopsis.split()) for synopsis, _ in entry.forms]
        if entry.name != "run":  # solve run NAME [FILE] is shown as solve NAME [FILE]
            forms = [form.replace(entry.name, word, 1) for form in forms]
        check(
            got.returncode == 64
            and got.stderr.startswith("solve: usage: ")
            and all(f"solve {form}" in got.stderr for form in forms),
            f"solve {word} without arguments shows the table's forms ({got.stderr.strip()})",
        )

helptext = commands.help_text()
with open(os.path.join(HERE, "solve.bash"), encoding="utf-8") as f:
    completion = f.read()
with tempfile.TemporaryDirectory() as folder:
    got = subprocess.run(
        [
            sys.executable,
            tool,
            "--man",
            folder,
            "--root",
            ROOT,
            "--date",
            "2026-01-01",
            "--version",
            PROJECT_VERSION,
        ],
        capture_output=True,
        text=True,
    )
    check(got.returncode == 0, f"the manual pages are written ({got.stderr.strip()})")
    pages = {}
    for name in ("solve.1", "solver-suite.7"):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            pages[name] = f.read()
    # The page as man shows it, without roff's escapes.
    plain = (
        pages["solve.1"]
        .replace("\\-", "-")
        .replace("\\fB", "")
        .replace("\\fI", "")
        .replace("\\fR", "")
    )
    for entry in commands.TABLE:
        for word in (entry.name, *entry.aliases):
            check(
                word in helptext or entry.name == "--version" and "--version" in helptext,
                f"solve help names {word}",
            )
            check(f" {word}" in plain or f"\n{word}" in plain, f"solve(1) names {word}")
            if word.startswith("--") or not word.startswith("-"):
                check(word in completion, f"the completion offers {word}")
        for option in entry.options:
            check(option.name in helptext, f"solve help names {entry.name} {option.name}")
            check(f"\n{option.name}" in plain, f"solve(1) tells {entry.name} {option.name}")
            check(option.name in completion, f"the completion offers {entry.name} {option.name}")
    for code, _ in commands.EXIT_STATUSES:
        check(f"\n{code}\n" in plain, f"solve(1) tells exit status {code}")
    with open(os.path.join(ROOT, "docs", "solvers.json"), encoding="utf-8") as f:
        solvers = json.load(f)["solvers"]
    suite = pages["solver-suite.7"].replace("\\-", "-")
    check(
        all(f"\\fB{e['name']}\\fR\n" in suite for e in solvers),
        f"solver-suite(7) lists all {len(solvers)} solvers",
    )
    check(
        all(f'"solver-suite {PROJECT_VERSION}"' in page for page in pages.values()),
        "both pages carry the project's version",
    )
    lint = shutil.which("mandoc")
    if lint:
        got = subprocess.run(
            [lint, "-T", "lint", *(os.path.join(folder, n) for n in pages)],
            capture_output=True,
            text=True,
        )
        check(
            got.returncode == 0 and not got.stdout and not got.stderr,
            f"mandoc -T lint finds nothing ({(got.stdout + got.stderr).strip()[:500]})",
        )

check(
    commands.version(ROOT) == PROJECT_VERSION,
    f"the source tree's version is CMake's ({commands.version(ROOT)} against {PROJECT_VERSION})",
)

finish(
    None if lint else "mandoc is missing (Debian package mandoc): the manual pages were not linted"
)
