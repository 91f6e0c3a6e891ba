#!/usr/bin/env python3
"""Tests the `solve` front end: listing, finding (and saying when no solver matches every word),
running (piped, from a file, and under a pseudo-terminal: typed input, Ctrl-D, Ctrl-C, the
pager), its exit statuses and what it suggests for a mistyped subcommand or name, gen and stress
command lines, and an install into a temporary prefix whose catalogue examples are run as shown.

Usage: test_solve.py SOURCE_DIR BUILD_DIR   (registered in CTest as `solve`, release build)

Solver outputs are never written down here: each run through `solve` is compared with the same
solver run directly on the same input, or with the solver's own case table.
"""
import json
import os
import pty
import select
import shlex
import signal
import subprocess
import sys
import tempfile
import termios
import time
import fcntl

from suite import layout, models, tables
from suite.testing import check, finish

ROOT, BUILD = sys.argv[1], sys.argv[2]
SOLVE = os.path.join(ROOT, "tools", "solve", "solve")
BIN = os.path.join(BUILD, "bin")
ENV = dict(os.environ, SOLVE_BIN_DIR=BIN)
for variable in ("PAGER", "SOLVE_PAGER", "LESS", "SOLVE_STRESS_TOOL"):
    ENV.pop(variable, None)


def solve(*args, stdin=b"", solve_path=SOLVE, env=None):
    return subprocess.run(
        [solve_path, *args], input=stdin, capture_output=True, env=env or ENV, timeout=60
    )


def direct(name, stdin):
    return subprocess.run([os.path.join(BIN, name)], input=stdin, capture_output=True, timeout=60)


class Terminal:
    """solve run with a pseudo-terminal as its controlling terminal; `stdin_path` (a file) or the
    terminal as standard input, the terminal as standard output and error."""

    def __init__(self, args, stdin_path=None, env=None):
        self.master, slave = pty.openpty()
        attrs = termios.tcgetattr(slave)
        attrs[3] &= ~termios.ECHO  # what the test types is not shown back
        termios.tcsetattr(slave, termios.TCSANOW, attrs)

        def controlling():
            fcntl.ioctl(0 if stdin_path is None else 1, termios.TIOCSCTTY, 0)

        stdin = open(stdin_path, "rb") if stdin_path else slave
        self.proc = subprocess.Popen(
            [SOLVE, *args],
            stdin=stdin,
            stdout=slave,
            stderr=slave,
            env=env or ENV,
            start_new_session=True,
            preexec_fn=controlling,
        )
        if stdin_path:
            stdin.close()
        os.close(slave)
        self.shown = b""

    def read(self, until=None, seconds=20):
        """Reads what the terminal shows until `until` appears, the process ends, or time is up."""
        end = time.time() + seconds
        while time.time() < end and (until is None or until not in self.shown):
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if ready:
                try:
                    chunk = os.read(self.master, 4096)
                except OSError:  # the terminal closed
                    break
                if not chunk:
                    break
                self.shown += chunk
            elif self.proc.poll() is not None and until is None:
                break
        return self.shown.replace(b"\r\n", b"\n")

    def type(self, data):
        os.write(self.master, data)

    def finish(self):
        try:
            status = self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            status = self.proc.wait()
        self.read()
        os.close(self.master)
        return status, self.shown.replace(b"\r\n", b"\n")


# ---------------------------------------------------------------- list

solver_dirs = {
    name
    for sub in os.listdir(os.path.join(ROOT, "solvers"))
    for name in os.listdir(os.path.join(ROOT, "solvers", sub))
    if os.path.isfile(os.path.join(ROOT, "solvers", sub, name, name + ".cpp"))
}
listed = solve("list", "--names").stdout.decode().split()
check(
    sorted(listed) == sorted(solver_dirs), f"list --names gives every solver once ({len(listed)})"
)
check(
    solve("list").stdout.decode().count("\n  ") >= len(solver_dirs) - 1, "list shows every solver"
)
one = solve("list", "dynamic_programming")
for spelling in (
    ["dynamic", "programming"],
    ["Dynamic_Programming"],
    ["DYNAMIC", "PROGRAMMING"],
    ["dynamic-programming"],
    ["dynamic"],
):
    got = solve("list", *spelling)
    check(
        got.returncode == 0 and got.stdout == one.stdout and b"binomial_split_count" in got.stdout,
        f"list {' '.join(spelling)} lists the dynamic_programming subsystem",
    )
unknown = solve("list", "cooking")
check(
    unknown.returncode == 64 and b"dynamic programming" in unknown.stderr,
    "an unknown subsystem is a usage error (64) naming the subsystems",
)

# ---------------------------------------------------------------- find (the query table is test_search.py's)

for query, first in [
    ("tic-tac-toe", "noughts_crosses_verdict"),
    ("four divisors", "four_divisor_count"),
    ("cd pwd", "directory_path_shell"),
]:
    got = solve("find", *query.split()).stdout.decode().split()
    check(got[:1] == [first], f"find {query!r} puts {first} first (got {got[:1]})")
check(solve("find", "zzqx").returncode == 1, "find with no match exits 1")
common = solve("find", "the", "of")
check(
    common.returncode == 1 and not common.stdout and b"too common" in common.stderr,
    "find of stop words alone finds nothing and says why",
)
check(solve("find").returncode == 64, "find without words is a usage error (64)")
# A list of solvers that share only some of the words is said to be one, on standard error.
for query, every in [
    ("tic tac toe", True),
    ("transpose a matrix", False),
    ("reverse a linked list", False),
]:
    got = solve("find", *query.split())
    note = f"no solver matches every word of '{query}'".encode()
    check(
        got.returncode == 0
        and got.stdout
        and got.stderr == (b"" if every else note + b"; the nearest:\n"),
        f"find {query!r} {'lists' if every else 'says no solver matches every word, and lists'} "
        f"the nearest ({got.returncode}, {got.stderr!r})",
    )

# ---------------------------------------------------------------- statuses of solve's own errors

unknown = solve("half_prodcut", stdin=b"3 5\n")
check(
    unknown.returncode == 64
    and b"did you mean half_product" in unknown.stderr
    and not unknown.stdout,
    "an unknown name gets 'did you mean' and the usage status 64, not a solver's 2",
)
# A word near a subcommand suggests the subcommand; an unknown name, solvers its words find.
for args, meant in [
    (["version"], b"did you mean solve --version?"),
    (["--verison"], b"solve --version?"),
    (["lst"], b"did you mean solve list?"),
    (["search", "tictactoe"], b"solve find?"),
    (["tictactoe"], b"did you mean noughts_crosses_verdict?"),
    (["info", "tic_tac_toe"], b"did you mean noughts_crosses_verdict?"),
    (["gen", "four_divisors"], b"did you mean four_divisor_count"),
]:
    got = solve(*args, stdin=b"4\n")
    check(
        got.returncode == 64 and meant in got.stderr and not got.stdout,
        f"solve {' '.join(args)} exits 64 suggesting {meant.decode()!r} ({got.stderr!r})",
    )
for args in (
    ["info", "half_prodcut"],
    ["info"],
    ["test"],
    ["lst"],
    ["--frobnicate"],
    [],
    ["half_product", "a", "b"],
    ["gen"],
    ["stress", "half_product"],
    ["gen", "half_product", "--size", "huge"],
    ["stress", "half_product", "--n", "x", "--", "cat"],
):
    got = solve(*args)
    check(
        got.returncode == 64 and got.stderr and not got.stdout,
        f"solve {' '.join(args)} exits 64 (usage)",
    )
with tempfile.TemporaryDirectory() as folder:
    for path in (os.path.join(folder, "missing.txt"), folder):
        got = solve("half_product", path)
        check(
            got.returncode == 66 and b"cannot read" in got.stderr,
            f"an unreadable FILE ({path}) exits 66",
        )
    empty_bin = dict(ENV, SOLVE_BIN_DIR=folder)
    got = solve("half_product", stdin=b"3 5\n", env=empty_bin)
    check(got.returncode == 69 and b"not built" in got.stderr, "a solver not built exits 69")
helptext = solve("help")
check(
    helptext.returncode == 0
    and all(f"\n  {code} ".encode() in helptext.stdout for code in (0, 1, 2, 64, 66, 69, 130)),
    "solve help lists the exit statuses",
)
check(
    all(word in helptext.stdout for word in (b"solve gen", b"solve stress", b"--version")),
    "solve help lists gen, stress and --version",
)
# The version is the one the build took from CMakeLists.txt's project() line (BUILD/VERSION).
with open(os.path.join(BUILD, "VERSION"), encoding="utf-8") as f:
    PROJECT_VERSION = f.read().strip()
version = solve("--version")
check(
    version.returncode == 0
    and version.stdout == f"solve {PROJECT_VERSION} (solver suite)\n".encode()
    and not version.stderr,
    f"solve --version prints the project's version ({version.stdout!r})",
)

info = solve("info", "half_product").stdout.decode()
check(
    "Input:" in info and "Output:" in info and "Example" in info,
    "info shows input, output, example",
)

# ---------------------------------------------------------------- run, piped and from a file

runs = [
    ("half_product", b"3 5\n"),
    ("half_product", b"0 5\n"),
    ("half_product", b""),
    ("directory_path_shell", b"3\npwd\ncd /a/b\npwd\n"),
    ("even_split_check", b"8\n"),
]
for name, stdin in runs:
    want = direct(name, stdin)
    for args in ([name], ["run", name]):
        got = solve(*args, stdin=stdin)
        check(
            (got.returncode, got.stdout, got.stderr) == (want.returncode, want.stdout, want.stderr),
            f"solve {' '.join(args)} on {stdin!r} passes the answer through unchanged",
        )
# Piped, a solver runs in place of solve's shell script: no interpreter is needed on PATH.
bare = dict(ENV, PATH=os.path.join(tempfile.gettempdir(), "no-such-directory"))
got = subprocess.run(
    ["/bin/sh", SOLVE, "even_split_check"], input=b"8\n", capture_output=True, env=bare
)
check(
    got.returncode == 0 and got.stdout == direct("even_split_check", b"8\n").stdout,
    "solve NAME with piped input starts the solver without Python",
)
got = subprocess.run(["/bin/sh", SOLVE, "find", "tetrahedron"], capture_output=True, env=bare)
check(
    got.returncode == 127, "(and the other subcommands do need it: the check above means something)"
)
# A solver killed by a signal: solve ends the same way (a killed solver is simulated).
with tempfile.TemporaryDirectory() as folder:
    fake = os.path.join(folder, "half_product")
    with open(fake, "w") as f:
        f.write("#!/bin/sh\nkill -TERM $$\n")
    os.chmod(fake, 0o755)
    got = solve("half_product", stdin=b"3 5\n", env=dict(ENV, SOLVE_BIN_DIR=folder))
    check(
        got.returncode == -signal.SIGTERM,
        f"a solver killed by a signal is passed on ({got.returncode})",
    )

with tempfile.NamedTemporaryFile() as f:
    f.write(b"3 5\n")
    f.flush()
    got, want = solve("half_product", f.name), direct("half_product", b"3 5\n")
    check(got.stdout == want.stdout and got.returncode == 0, "solve NAME FILE reads the file")
    got = solve("run", "half_product", f.name, stdin=None)
    check(got.stdout == want.stdout and got.returncode == 0, "solve run NAME FILE reads the file")

    # ------------------------------------------------------------ under a terminal
    # The answer with a newline added for display only where it lacks one.
    status, shown = Terminal(["half_product", f.name], stdin_path=f.name).finish()
    check(
        status == 0 and shown == want.stdout + b"\n",
        f"a terminal shows the answer on its own line ({shown!r})",
    )
with tempfile.NamedTemporaryFile() as f:
    f.write(b"1\npwd\n")
    f.flush()
    want = direct("directory_path_shell", b"1\npwd\n")
    status, shown = Terminal(["directory_path_shell"], stdin_path=f.name).finish()
    check(
        status == 0 and shown == want.stdout, "an answer ending with a newline gets no second one"
    )

# Typed input: nothing runs before Ctrl-D; Ctrl-D ends the input and is taken by solve (it
# never reaches the shell); then the answer comes. For a solver that answers at once and for one
# that reads until the end of its input.
# Input that Ctrl-D ends within a line (Ctrl-D twice: the first passes on "4") has the answer
# start on the next line, not right after what was typed.
for name, typed in [
    ("number_words", b"42\n"),
    ("directory_path_shell", b"2\ncd /x\npwd\n"),
    ("even_split_check", b"4"),
]:
    term = Terminal([name])
    hint = term.read(until=b"follows.\n")
    check(
        b"Ctrl-D at the start of a line" in hint,
        f"{name} at a terminal says to end the input with Ctrl-D",
    )
    term.type(typed)
    time.sleep(1.0)
    before = term.read(seconds=0.5)
    check(
        term.proc.poll() is None and before == hint,
        f"{name}: nothing runs or shows before Ctrl-D ({before[len(hint):]!r})",
    )
    term.type(b"\x04" if typed.endswith(b"\n") else b"\x04\x04")
    status, shown = term.finish()
    want = direct(name, typed)
    answer = want.stdout + (b"" if want.stdout.endswith(b"\n") else b"\n")
    answer = (b"" if typed.endswith(b"\n") else b"\n") + answer
    check(
        status == 0 and shown == hint + answer,
        f"{name}: the answer follows Ctrl-D on a line of its own ({shown[len(hint):]!r})",
    )

# Ctrl-C: while typing, and while a solver runs (a stand-in that sleeps); status 130, no
# traceback, and the running solver is ended too.
term = Terminal(["number_words"])
term.read(until=b"Ctrl-D")
term.type(b"4")
term.type(b"\x03")
status, shown = term.finish()
check(
    status == 130 and b"Traceback" not in shown,
    f"Ctrl-C while typing exits 130 quietly ({status}, {shown[-80:]!r})",
)
with tempfile.TemporaryDirectory() as folder:
    fake, pid_file = os.path.join(folder, "half_product"), os.path.join(folder, "pid")
    with open(fake, "w") as f:
        f.write(f"#!/bin/sh\necho $$ > {pid_file}\nprintf started\nexec sleep 60\n")
    os.chmod(fake, 0o755)
    with open(os.path.join(folder, "input"), "w") as f:
        f.write("3 5\n")
    term = Terminal(
        ["half_product", os.path.join(folder, "input")],
        stdin_path=os.path.join(folder, "input"),
        env=dict(ENV, SOLVE_BIN_DIR=folder),
    )
    term.read(until=b"started")
    term.type(b"\x03")
    status, shown = term.finish()
    check(
        status == 130 and b"Traceback" not in shown,
        f"Ctrl-C during a run exits 130 quietly ({status}, {shown!r})",
    )
    with open(pid_file) as f:
        pid = int(f.read())
    time.sleep(0.2)
    try:
        os.kill(pid, 0)
        alive = True
    except ProcessLookupError:
        alive = False
    check(not alive, "Ctrl-C ends the running solver too")

# The pager: used at a terminal, with LESS=FRX unless LESS is set; not used through a pipe.
pager = dict(ENV, PAGER="printf 'LESS=%s\\n' \"$LESS\"; sed 's/^/P:/'")
status, shown = Terminal(["list", "graphs"], env=pager).finish()
lines = shown.decode().splitlines()
check(
    status == 0
    and lines[:1] == ["LESS=FRX"]
    and len(lines) > 3
    and all(l.startswith("P:") for l in lines[1:]),
    f"solve list at a terminal goes through the pager ({lines[:3]})",
)
got = solve("list", "graphs", env=pager)
check(
    got.returncode == 0 and not got.stdout.startswith(b"LESS") and b"P:" not in got.stdout,
    "solve list through a pipe uses no pager",
)

# ---------------------------------------------------------------- test, gen and stress

check(solve("test", "half_product").returncode == 0, "solve test runs the case table")

# gen hands over to the stress tool, check (and stress, the same command) and gen --set to the
# check tool, with the solver's binary; stand-in tools show the command line they were given
# (the tools' own tests are their own).
with tempfile.TemporaryDirectory() as folder:
    tool = os.path.join(folder, "tool.py")
    with open(tool, "w") as f:
        f.write("import json, sys\nprint(json.dumps(sys.argv[1:]))\nsys.exit(3)\n")
    stand_in = dict(ENV, SOLVE_STRESS_TOOL=tool, SOLVE_CHECK_TOOL=tool)
    binary = os.path.abspath(os.path.join(BIN, "half_product"))
    for args, want in [
        (["gen", "half_product"], ["--gen", "half_product", "--solver", binary]),
        (
            ["gen", "half_product", "--size", "max", "--seed=7"],
            ["--gen", "half_product", "--size", "max", "--seed", "7", "--solver", binary],
        ),
        (
            ["gen", "half_product", "--set", "out dir", "--seed", "4"],
            ["half_product", "--set", "out dir", "--seed", "4", "--solver", binary],
        ),
        (
            [
                "check",
                "half_product",
                "--n",
                "50",
                "--seed",
                "3",
                "--exact",
                "--",
                "python3",
                "my prog.py",
                "-x",
            ],
            [
                "half_product",
                "--n",
                "50",
                "--seed",
                "3",
                "--exact",
                "--solver",
                binary,
                "--",
                "python3",
                "my prog.py",
                "-x",
            ],
        ),
        (
            ["stress", "half_product", "--time-limit=1.5", "--json", "--", "./a.out"],
            ["half_product", "--time-limit", "1.5", "--json", "--solver", binary, "--", "./a.out"],
        ),
        (
            ["check", "half_product", "in.txt", "out.txt"],
            ["half_product", "--answer", "in.txt", "out.txt", "--solver", binary],
        ),
    ]:
        got = solve(*args, env=stand_in)
        check(
            got.returncode == 3 and json.loads(got.stdout or b"null") == want,
            f"solve {' '.join(args)} runs its tool as {want} ({got.stdout!r})",
        )
# An instance is shown on a line of its own at a terminal, and piped as the generator wrote it
# (a stand-in generator that ends its instance without a newline).
with tempfile.TemporaryDirectory() as folder:
    tool = os.path.join(folder, "stress.py")
    with open(tool, "w") as f:
        f.write("import sys\nsys.stdout.write('7 9')\n")
    stand_in = dict(ENV, SOLVE_STRESS_TOOL=tool)
    piped = solve("gen", "half_product", env=stand_in)
    status, shown = Terminal(["gen", "half_product"], env=stand_in).finish()
    check(
        (piped.returncode, piped.stdout, status, shown) == (0, b"7 9", 0, b"7 9\n"),
        f"solve gen ends its instance with a newline at a terminal only ({piped.stdout!r}, {shown!r})",
    )
if not os.path.isfile(os.path.join(ROOT, "tools", "stress.py")):
    got = solve("gen", "half_product")
    check(
        got.returncode == 69 and b"stress.py" in got.stderr, "gen without the stress tool exits 69"
    )
else:
    # The real tool, on even_split_check's model: instances its solver answers, and a learner's
    # program checked against the solver.
    model_file = os.path.join(ROOT, "solvers", "number_theory", "even_split_check", "model.py")
    model = models.load(model_file, "even_split_model")
    first, again = solve("gen", "even_split_check", "--seed", "3"), solve(
        "gen", "even_split_check", "--seed", "3"
    )
    check(
        first.returncode == 0
        and first.stdout == again.stdout
        and model.validate(first.stdout.decode()) is None,
        f"solve gen prints a valid instance, the same for the same seed ({first.stdout!r})",
    )
    at_max = solve("gen", "even_split_check", "--size", "max")
    check(
        at_max.returncode == 0 and model.validate(at_max.stdout.decode()) is None,
        "solve gen --size max prints a valid instance",
    )
    same = solve(
        "check", "even_split_check", "--n", "30", "--", os.path.join(BIN, "even_split_check")
    )
    check(
        same.returncode == 0 and b"instances agree" in same.stdout,
        f"solve check passes a program that answers as the solver does ({same.stdout!r})",
    )
    wrong = solve("stress", "even_split_check", "--n", "30", "--", "sh", "-c", "printf YES")
    check(
        wrong.returncode == 1 and b"wrong answer" in wrong.stdout and b"yours:" in wrong.stdout,
        f"solve stress, the same as check, reports a wrong program ({wrong.stdout!r})",
    )

# ---------------------------------------------------------------- completion

script = os.path.join(ROOT, "tools", "solve", "solve.bash")
completion = subprocess.run(
    [
        "bash",
        "-c",
        f"""source {shlex.quote(script)}
complete_line() {{ COMP_WORDS=("$@"); COMP_CWORD=$((${{#COMP_WORDS[@]}} - 1)); COMPREPLY=(); _solve; echo "${{COMPREPLY[*]}}"; }}
complete_line {shlex.quote(SOLVE)} ''
complete_line {shlex.quote(SOLVE)} gen half_pr
complete_line {shlex.quote(SOLVE)} gen half_product --size ''
complete_line {shlex.quote(SOLVE)} check half_product --q
complete_line {shlex.quote(SOLVE)} list dyn""",
    ],
    capture_output=True,
    env=ENV,
    text=True,
)
lines = completion.stdout.split("\n")
first = set(lines[0].split()) if lines else set()
check(
    {
        "list",
        "find",
        "info",
        "run",
        "test",
        "gen",
        "check",
        "stress",
        "help",
        "--version",
        "half_product",
    }
    <= first,
    "completion offers every subcommand and the solver names",
)
check(
    lines[1:5] == ["half_product", "small max", "--quick", "dynamic_programming"],
    f"completion of gen, check and list arguments ({lines[1:5]})",
)

# ---------------------------------------------------------------- installed

with tempfile.TemporaryDirectory() as prefix:
    inst = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True)
    check(inst.returncode == 0, "cmake --install succeeds")
    installed = os.path.join(prefix, "bin", "solve")
    check(os.listdir(os.path.join(prefix, "bin")) == ["solve"], "only solve lands in PREFIX/bin")
    check(
        os.path.isfile(os.path.join(prefix, "share", "bash-completion", "completions", "solve")),
        "the completion script is installed",
    )
    check(
        all(
            os.path.isfile(os.path.join(prefix, "share", "man", page))
            for page in ("man1/solve.1.gz", "man7/solver-suite.7.gz")
        ),
        "the manual pages are installed",
    )
    env = {k: v for k, v in ENV.items() if k != "SOLVE_BIN_DIR"}
    env["PATH"] = os.path.join(prefix, "bin") + os.pathsep + env.get("PATH", "")
    got = subprocess.run([installed, "half_product"], input=b"3 5\n", capture_output=True, env=env)
    want = direct("half_product", b"3 5\n")
    check(got.returncode == 0 and got.stdout == want.stdout, "the installed solve runs a solver")
    got = subprocess.run([installed, "info", "half_product"], capture_output=True, env=env)
    check(got.returncode == 0 and b"Input:" in got.stdout, "the installed solve shows a solver")
    got = subprocess.run([installed, "--version"], capture_output=True, env=env)
    check(
        got.stdout == version.stdout,
        f"the installed solve has the project's version ({got.stdout!r})",
    )
    got = subprocess.run([installed, "test", "half_product"], capture_output=True, env=env)
    check(got.returncode == 0, "the installed solve runs a case table")
    got = subprocess.run(
        [installed, "gen", "even_split_check", "--seed", "2"], capture_output=True, env=env
    )
    check(
        got.returncode == 0 and got.stdout.strip().lstrip(b"-").isdigit(),
        f"the installed solve generates an instance ({got.stdout!r} {got.stderr[-300:]!r})",
    )
    # solve check end to end: a right program in another form agrees, a wrong one is caught.
    right = (
        "read w; if [ $((w % 2)) -eq 0 ] && [ $w -gt 2 ] && [ $w -le 100 ]; then echo YES; "
        "else echo NO; fi"
    )
    got = subprocess.run(
        [installed, "check", "even_split_check", "--quick", "--", "sh", "-c", right],
        capture_output=True,
        env=env,
    )
    check(
        got.returncode == 0 and b"instances agree" in got.stdout and b"newline" in got.stdout,
        f"the installed solve checks a right program ({got.stdout!r} {got.stderr[-300:]!r})",
    )
    got = subprocess.run(
        [installed, "check", "even_split_check", "--", "sh", "-c", "printf NO"],
        capture_output=True,
        env=env,
    )
    check(
        got.returncode == 1 and b"wrong answer" in got.stdout,
        f"the installed solve checks a wrong program ({got.stdout!r} {got.stderr[-300:]!r})",
    )
    got = subprocess.run([installed, "find", "tic-tac-toe"], capture_output=True, env=env)
    check(
        got.stdout.split()[:1] == [b"noughts_crosses_verdict"], "the installed solve finds solvers"
    )

    # The installed catalogue: every example is a command that runs as shown, with `solve`.
    with open(
        os.path.join(prefix, "share", "doc", "solver-suite", "catalogue.md"), encoding="utf-8"
    ) as f:
        page = f.read()
    check("build/release" not in page, "the installed catalogue shows no build-tree paths")
    wrong = []
    examples = 0
    for subsystem, name, directory in layout.solvers(ROOT):
        section = page.split(f"\n### {name}\n", 1)[1].split("\n### ", 1)[0]
        command = section.split("```sh\n", 1)[1].split("\n```", 1)[0]
        table = tables.read_quietly(os.path.join(directory, "cases.toml"))
        chosen = tables.example(table.get("case", []))  # the example case the page shows
        case, stdin, stdout = chosen
        with tempfile.TemporaryDirectory() as cwd:
            if "input.txt" in command:
                with open(os.path.join(cwd, "input.txt"), "w", encoding="utf-8", newline="") as f:
                    f.write(stdin.get())
            got = subprocess.run(
                ["/bin/sh", "-c", command], capture_output=True, env=env, cwd=cwd, timeout=60
            )
        examples += 1
        expected = stdout.get()
        if (
            not (f"solve {name}" in command and command.startswith(("printf", "python3", "solve")))
            or got.returncode != case.get("exit", 0)
            or (expected is not None and got.stdout.decode("utf-8", "replace") != expected)
        ):
            wrong.append(f"{name}: {command[:60]!r} gave exit {got.returncode}")
    check(
        examples == len(solver_dirs) and not wrong,
        f"every example of the installed catalogue runs as shown ({examples} run; {wrong[:3]})",
    )

finish()
