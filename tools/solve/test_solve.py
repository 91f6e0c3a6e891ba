#!/usr/bin/env python3
"""Tests the `solve` front end: listing, finding, running (piped and under a terminal) and an
install into a temporary prefix.

Usage: test_solve.py SOURCE_DIR BUILD_DIR   (registered in CTest as `solve`, release build)

Solver outputs are never written down here: each run through `solve` is compared with the same
solver run directly on the same input.
"""
import os
import pty
import subprocess
import sys
import tempfile

ROOT, BUILD = sys.argv[1], sys.argv[2]
SOLVE = os.path.join(ROOT, "tools", "solve", "solve")
BIN = os.path.join(BUILD, "bin")
ENV = dict(os.environ, SOLVE_BIN_DIR=BIN)
failures = []
passed = 0


def check(condition, what):
    global passed
    if condition:
        passed += 1
    else:
        failures.append(what)
        print(f"FAIL {what}")


def solve(*args, stdin=b"", solve_path=SOLVE):
    return subprocess.run([sys.executable, solve_path, *args], input=stdin, capture_output=True,
                          env=ENV, timeout=60)


def direct(name, stdin):
    return subprocess.run([os.path.join(BIN, name)], input=stdin, capture_output=True, timeout=60)


def under_terminal(args, stdin_path):
    """Runs solve with its standard output on a pseudo-terminal; what the terminal showed."""
    master, slave = pty.openpty()
    with open(stdin_path, "rb") as stdin:
        proc = subprocess.Popen([sys.executable, SOLVE, *args], stdin=stdin, stdout=slave,
                                stderr=subprocess.DEVNULL, env=ENV)
    os.close(slave)
    shown = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the terminal closed
            break
        if not chunk:
            break
        shown += chunk
    proc.wait(timeout=60)
    os.close(master)
    return proc.returncode, shown.replace(b"\r\n", b"\n")


# list: every solver directory, once.
solver_dirs = {name for sub in os.listdir(os.path.join(ROOT, "solvers"))
               for name in os.listdir(os.path.join(ROOT, "solvers", sub))
               if os.path.isfile(os.path.join(ROOT, "solvers", sub, name, name + ".cpp"))}
listed = solve("list", "--names").stdout.decode().split()
check(sorted(listed) == sorted(solver_dirs), f"list --names gives every solver once ({len(listed)})")
check(solve("list").stdout.decode().count("\n  ") >= len(solver_dirs) - 1, "list shows every solver")

# find: the solver a user means comes first.
for query, first in [("tic-tac-toe", "noughts_crosses_verdict"), ("four divisors", "four_divisor_count"),
                     ("closed walks on a tetrahedron", "tetrahedron_walks"),
                     ("number in english words", "number_words"),
                     ("cd pwd", "directory_path_shell")]:
    got = solve("find", *query.split()).stdout.decode().split()
    check(got[:1] == [first], f"find {query!r} puts {first} first (got {got[:1]})")
check(solve("find", "zzqx").returncode == 1, "find with no match exits 1")

# Unknown names: the closest names, exit status 2.
unknown = solve("half_prodcut", stdin=b"3 5\n")
check(unknown.returncode == 2 and b"did you mean half_product" in unknown.stderr and not unknown.stdout,
      "an unknown name gets 'did you mean' and exit 2")
check(solve("info", "half_prodcut").returncode == 2, "info of an unknown name exits 2")
info = solve("info", "half_product").stdout.decode()
check("Input:" in info and "Output:" in info and "Example" in info, "info shows input, output, example")

# run, piped: bytes and exit status exactly as the solver's own.
runs = [("half_product", b"3 5\n"), ("half_product", b"0 5\n"), ("half_product", b""),
        ("directory_path_shell", b"3\npwd\ncd /a/b\npwd\n"), ("even_split_check", b"8\n")]
for name, stdin in runs:
    want = direct(name, stdin)
    for args in ([name], ["run", name]):
        got = solve(*args, stdin=stdin)
        check((got.returncode, got.stdout, got.stderr) == (want.returncode, want.stdout, want.stderr),
              f"solve {' '.join(args)} on {stdin!r} passes the answer through unchanged")
with tempfile.NamedTemporaryFile() as f:
    f.write(b"3 5\n")
    f.flush()
    got, want = solve("half_product", f.name), direct("half_product", b"3 5\n")
    check(got.stdout == want.stdout and got.returncode == 0, "solve NAME FILE reads the file")

    # Under a terminal: the answer with a newline added for display only where it lacks one.
    status, shown = under_terminal(["half_product", f.name], f.name)
    check(status == 0 and shown == want.stdout + b"\n", f"a terminal shows the answer on its own line ({shown!r})")
with tempfile.NamedTemporaryFile() as f:
    f.write(b"1\npwd\n")
    f.flush()
    want = direct("directory_path_shell", b"1\npwd\n")
    status, shown = under_terminal(["directory_path_shell"], f.name)
    check(status == 0 and shown == want.stdout, "an answer ending with a newline gets no second one")

# test: the case table.
check(solve("test", "half_product").returncode == 0, "solve test runs the case table")

# An install into a temporary prefix, and a run through the installed solve.
with tempfile.TemporaryDirectory() as prefix:
    inst = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True)
    check(inst.returncode == 0, "cmake --install succeeds")
    installed = os.path.join(prefix, "bin", "solve")
    check(os.listdir(os.path.join(prefix, "bin")) == ["solve"], "only solve lands in PREFIX/bin")
    check(os.path.isfile(os.path.join(prefix, "share", "bash-completion", "completions", "solve")),
          "the completion script is installed")
    env = {k: v for k, v in ENV.items() if k != "SOLVE_BIN_DIR"}
    got = subprocess.run([installed, "half_product"], input=b"3 5\n", capture_output=True, env=env)
    want = direct("half_product", b"3 5\n")
    check(got.returncode == 0 and got.stdout == want.stdout, "the installed solve runs a solver")
    got = subprocess.run([installed, "test", "half_product"], capture_output=True, env=env)
    check(got.returncode == 0, "the installed solve runs a case table")
    got = subprocess.run([installed, "find", "tic-tac-toe"], capture_output=True, env=env)
    check(got.stdout.split()[:1] == [b"noughts_crosses_verdict"], "the installed solve finds solvers")

print(f"{passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
