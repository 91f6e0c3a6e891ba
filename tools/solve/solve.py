"""solve: find, read about and run the solvers of the suite.

Its subcommands, their options and help, and `solve help`'s text are declared once, in the table
of commands.py beside this file; main() runs what the table names.
"""
import os
import signal
import subprocess
import sys

import commands  # the table of subcommands (tools/solve/commands.py, beside this file)

VERSION = commands.version()
# Words a user may type for a subcommand or an option, and what solve calls it.
ALIASES = commands.SUGGESTED

# Statuses of solve's own errors (sysexits.h), apart from a solver's 0 and 2.
EX_USAGE, EX_NOINPUT, EX_UNAVAILABLE, INTERRUPTED = 64, 66, 69, 130


class Stop(Exception):
    """Ends solve with a message on standard error and an exit status."""

    def __init__(self, message, status):
        super().__init__(message)
        self.status = status


def layout():
    """Where the solvers, their index, case tables and tools are (suite/layout.py); in a source
    tree, SOLVE_BIN_DIR may name another directory of solvers."""
    from suite import layout as tree

    return {
        "bin": (not tree.INSTALLED and os.environ.get("SOLVE_BIN_DIR")) or tree.BIN,
        "index": tree.INDEX,
        "cases": lambda entry: tree.case_table(entry["name"]),
        "runner": tree.tool("run_cases"),
        "stress": tree.tool("stress"),
        "check": tree.tool("check"),
        "build_hint": None
        if tree.INSTALLED
        else f"cd {tree.ROOT} && cmake --preset release && "
        "cmake --build --preset release --target {name}",
    }


def load(where):
    """The index: {"solvers": [...], "search": {...}}."""
    import json

    try:
        with open(where["index"], encoding="utf-8") as f:
            data = json.load(f)
        data["solvers"]
        return data
    except (OSError, ValueError, KeyError, TypeError) as err:
        raise Stop(f"cannot read the solver index {where['index']}: {err}", EX_UNAVAILABLE)


def lookup(data, name, subcommand=False):
    """The entry of a solver, or a usage error with what the user may have meant: for a word in
    place of the subcommand (`subcommand`), a subcommand near it ("version": solve --version);
    else solver names near it, or those that search finds for its words ("tictactoe")."""
    solvers = data["solvers"]
    for entry in solvers:
        if entry["name"] == name:
            return entry
    import difflib

    if subcommand:
        lowered = name.lower().lstrip("-")
        meant = ALIASES.get(lowered) or next(
            iter(difflib.get_close_matches(lowered, commands.words(), n=1, cutoff=0.75)), None
        )
        if meant:
            meant = ALIASES.get(meant, meant)
            raise Stop(
                f"no subcommand or solver named '{name}'; did you mean "
                f"solve {meant}? (see solve help)",
                EX_USAGE,
            )
    names = [entry["name"] for entry in solvers]
    # A name misspelt, then the solvers that match every word of it as a search, then names
    # only somewhat like it.
    close = difflib.get_close_matches(name, names, n=3, cutoff=0.8)
    if "search" in data:
        from suite import search

        query = name.replace("_", " ")
        ranked = search.rank(data["search"], names, query)
        if search.every_word(data["search"], query, ranked):
            close += [
                names[number]
                for number, matched, _ in ranked
                if matched == ranked[0][1] and names[number] not in close
            ]
    if not close:
        close = difflib.get_close_matches(name, names, n=3, cutoff=0.5)
        close += [n for n in names if name and name.lower() in n and n not in close]
    hint = (
        f"; did you mean {', '.join(close[:3])}?"
        if close
        else "; try: solve find WORDS, or solve help"
    )
    raise Stop(f"no solver named '{name}'{hint}", EX_USAGE)


def usage(text):
    raise Stop(f"usage: {text}", EX_USAGE)


# ---------------------------------------------------------------- find


def cmd_find(data, args):
    from suite import search

    text = " ".join(args)
    if not search.tokens(text):
        usage("solve find WORDS...")
    solvers = data["solvers"]
    ranked = search.rank(data["search"], [e["name"] for e in solvers], text)
    if not ranked:
        common = not search.query_words(text, set(data["search"]["stop"]))
        print(
            f"no solver matches '{text}'"
            + ("; its words are too common to search by" if common else "; see solve list"),
            file=sys.stderr,
        )
        return 1
    if not search.every_word(data["search"], text, ranked):
        # The list then holds solvers that share only some of the words: say so before it.
        print(f"no solver matches every word of '{text}'; the nearest:", file=sys.stderr)
    hits = [solvers[number] for number, _, _ in ranked]
    width = max(len(e["name"]) for e in hits)
    for entry in hits:
        print(f"{entry['name']:<{width}}  {entry['title']}")
    return 0


# ---------------------------------------------------------------- list and info


def subsystem_of(solvers, words):
    """The subsystem a user wrote ("dynamic programming", "Number_Theory", "graph"): its name in
    any case, with spaces, underscores or hyphens, or the start of exactly one name."""
    import re

    subsystems = list(dict.fromkeys(e["subsystem"] for e in solvers))
    wanted = re.sub(r"[\s_-]+", "_", " ".join(words).strip().lower())
    if wanted in subsystems:
        return wanted
    starting = [s for s in subsystems if wanted and s.startswith(wanted)]
    if len(starting) == 1:
        return starting[0]
    shown = ", ".join(s.replace("_", " ") for s in subsystems)
    raise Stop(f"no subsystem '{' '.join(words)}'; the subsystems are {shown}", EX_USAGE)


def page(text):
    """Writes text to standard output, through a pager when that is a terminal, as git does:
    $SOLVE_PAGER, else $PAGER, else less (with LESS=FRX unless LESS is set: it quits when the
    text fits on one screen); an empty pager or cat writes the text directly."""
    import shlex
    import shutil

    command = os.environ.get("SOLVE_PAGER", os.environ.get("PAGER", "less"))
    try:
        program = shlex.split(command)[0] if command.strip() else None
    except ValueError:
        program = None
    if not os.isatty(1) or program in (None, "cat") or not shutil.which(program):
        sys.stdout.write(text)
        return
    env = dict(os.environ)
    env.setdefault("LESS", "FRX")
    env.setdefault("LV", "-c")
    sys.stdout.flush()
    pager = subprocess.Popen(command, shell=True, stdin=subprocess.PIPE, env=env)
    previous = signal.signal(signal.SIGINT, lambda *_: None)  # Ctrl-C belongs to the pager
    try:
        pager.stdin.write(text.encode())
        pager.stdin.close()
    except BrokenPipeError:  # the user left the pager early
        pass
    pager.wait()
    signal.signal(signal.SIGINT, previous)


def cmd_list(solvers, args):
    if args[:1] == ["--names"]:
        print("\n".join(entry["name"] for entry in solvers))
        return 0
    subsystem = subsystem_of(solvers, args) if args else None
    chosen = [e for e in solvers if subsystem is None or e["subsystem"] == subsystem]
    width = max(len(e["name"]) for e in chosen)
    lines, current = [], None
    for entry in chosen:
        if entry["subsystem"] != current:
            if current is not None:
                lines.append("")
            current = entry["subsystem"]
            lines.append(f"{current}:")
        lines.append(f"  {entry['name']:<{width}}  {entry['title']}")
    page("\n".join(lines) + "\n")
    return 0


def cmd_info(data, args):
    import shutil
    import textwrap
    from suite import running

    if len(args) != 1:
        usage("solve info NAME")
    entry = lookup(data, args[0])
    width = min(shutil.get_terminal_size((100, 24)).columns, 100)

    def para(label, text):
        if text:
            print(
                textwrap.fill(text, width, initial_indent=f"{label:<9}", subsequent_indent=" " * 9)
            )

    print(f"{entry['name']} ({entry['subsystem']}): {entry['title']}")
    print(textwrap.fill(entry["summary"][:1].upper() + entry["summary"][1:], width))
    print()
    para("Input:", entry["input"])
    para("Output:", entry["output"])
    para(
        "Refused:",
        "anything else: one line on standard error, exit status 2, nothing on"
        " standard output." + (" " + entry["refusal"] if entry["refusal"] else ""),
    )
    example = entry.get("example")
    if example:
        print()
        print(f"Example ({example['name']}):")
        print(f"  {running.printf_command(example['input'])} | solve {entry['name']}")
        shown = example["output"]
        ending = "" if shown.endswith("\n") else "   (no newline at the end)"
        lines = shown[:-1].split("\n") if shown.endswith("\n") else shown.split("\n")
        print("  prints:" + ending)
        for line in lines:
            print("    " + line)
        if example["exit"]:
            print(f"  and exits with status {example['exit']}")
    print()
    para("Method:", entry["method"])
    para("Cost:", entry["cost"])
    if entry["keywords"]:
        para("Words:", ", ".join(entry["keywords"]))
    return 0


# ---------------------------------------------------------------- run, test, gen, stress


def binary_of(where, name):
    path = os.path.join(where["bin"], name)
    if not (os.path.isfile(path) and os.access(path, os.X_OK)):
        hint = where["build_hint"]
        raise Stop(
            f"{name} is not built at {path}"
            + (f"; build it with: {hint.format(name=name)}" if hint else ""),
            EX_UNAVAILABLE,
        )
    return os.path.abspath(path)


def run_child(argv, **options):
    """Runs a child to its end in a process group of its own, so that Ctrl-C at the terminal
    reaches only solve, which then ends the child's group and exits with status 130; returns the
    child's exit status (negative: killed by that signal)."""
    child = subprocess.Popen(argv, process_group=0, **options)
    try:
        return child.wait()
    except KeyboardInterrupt:
        os.killpg(child.pid, signal.SIGKILL)
        child.wait()
        raise


def exit_status(status):
    """Ends this process the way a child ended: its status, or its signal."""
    sys.stdout.flush()
    if status < 0:
        signal.signal(-status, signal.SIG_DFL)
        os.kill(os.getpid(), -status)
    return status


def typed_input(entry):
    """What the user types at the terminal, up to Ctrl-D, in an unnamed file to run on."""
    import tempfile

    print(
        f"{entry['name']} reads: {entry['input'] or 'see solve info ' + entry['name']}",
        file=sys.stderr,
    )
    print(
        "Type the input, then press Ctrl-D at the start of a line to end it; the answer"
        " follows.",
        file=sys.stderr,
    )
    data = bytearray()
    while chunk := os.read(0, 65536):
        data += chunk
    if data and not data.endswith(b"\n"):
        # Ctrl-D ended the input within a line ("4", then Ctrl-D twice): the answer starts on
        # the next line rather than right after what was typed. Only a terminal is written to.
        for fd in (1, 2):
            if os.isatty(fd):
                os.write(fd, b"\n")
                break
    stored = tempfile.TemporaryFile()
    stored.write(data)
    stored.seek(0)
    return stored


def cmd_run(where, data, args, subcommand=False):
    if not 1 <= len(args) <= 2:
        usage("solve NAME [FILE]")
    entry = lookup(data, args[0], subcommand)
    binary = binary_of(where, entry["name"])
    if len(args) == 2:
        try:
            fd = os.open(args[1], os.O_RDONLY)
            if os.path.isdir(args[1]):
                raise IsADirectoryError(21, "Is a directory")
        except OSError as err:
            raise Stop(f"cannot read {args[1]}: {err.strerror}", EX_NOINPUT)
        os.dup2(fd, 0)
        os.close(fd)
    elif os.isatty(0):
        stored = typed_input(entry)
        os.dup2(stored.fileno(), 0)
        stored.close()
    if not os.isatty(1):
        sys.stdout.flush()
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # Python ignores it; the solver must not
        os.execv(binary, [binary])  # the answer's bytes and exit status, untouched
    return exit_status(shown_on_terminal([binary]))


def shown_on_terminal(argv):
    """Runs a child whose standard output is passed to the terminal, and ends what it shows with
    a newline for display only when it lacks one, so that the shell's prompt starts a line of
    its own; returns the child's exit status (see run_child)."""
    child = subprocess.Popen(argv, stdout=subprocess.PIPE, process_group=0)
    last = b""
    try:
        while chunk := child.stdout.read1(65536):
            os.write(1, chunk)
            last = chunk[-1:]
        return child.wait()
    except KeyboardInterrupt:
        os.killpg(child.pid, signal.SIGKILL)
        child.wait()
        raise
    finally:
        if last and last != b"\n":
            os.write(1, b"\n")


def cmd_test(where, data, args):
    if len(args) != 1:
        usage("solve test NAME")
    entry = lookup(data, args[0])
    binary = binary_of(where, entry["name"])
    return exit_status(run_child([sys.executable, where["runner"], binary, where["cases"](entry)]))


# The options gen and check pass on to their tools, and what each takes (None: no value).
GEN_OPTIONS = commands.option_kinds("gen")
SET_OPTIONS = commands.option_kinds("gen", form=1)
CHECK_OPTIONS = commands.option_kinds("check")


def tool_options(args, allowed, form):
    """Checks options of the form --opt VALUE or --opt=VALUE; returns them as --opt VALUE."""
    out, k = [], 0
    while k < len(args):
        option, _, value = args[k].partition("=")
        if option not in allowed:
            usage(form)
        kind = allowed[option]
        if kind is None:
            if _:
                usage(form)
            out.append(option)
            k += 1
            continue
        if not _:
            k += 1
            if k >= len(args):
                usage(form)
            value = args[k]
        if kind in (int, float):
            try:
                if kind(value) <= 0 and option == "--time-limit":
                    raise ValueError
            except ValueError:
                raise Stop(
                    f"{option} takes {'an integer' if kind is int else 'a number of seconds'}"
                    f", not '{value}'",
                    EX_USAGE,
                )
        elif kind is str:
            pass
        elif value not in kind:
            raise Stop(f"{option} takes {' or '.join(kind)}, not '{value}'", EX_USAGE)
        out += [option, value]
        k += 1
    return out


def stress_tool(where):
    """The stress tool (tools/stress.py; SOLVE_STRESS_TOOL names another, for tests)."""
    path = os.environ.get("SOLVE_STRESS_TOOL") or where["stress"]
    if not os.path.isfile(path):
        raise Stop(f"the instance generator is missing: no {path}", EX_UNAVAILABLE)
    return path


def check_tool(where):
    """The check tool (tools/check.py; SOLVE_CHECK_TOOL names another, for tests)."""
    path = os.environ.get("SOLVE_CHECK_TOOL") or where["check"]
    if not os.path.isfile(path):
        raise Stop(f"the checking tool is missing: no {path}", EX_UNAVAILABLE)
    return path


def cmd_gen(where, data, args):
    form = "solve gen NAME [--size small|max] [--seed S]  or  solve gen NAME --set DIR [--seed S]"
    if not args or args[0].startswith("-"):
        usage(form)
    entry = lookup(data, args[0])
    if any(a == "--set" or a.startswith("--set=") for a in args[1:]):
        options = tool_options(args[1:], SET_OPTIONS, form)
        binary = binary_of(where, entry["name"])
        return exit_status(
            run_child(
                [sys.executable, check_tool(where), entry["name"], *options, "--solver", binary]
            )
        )
    options = tool_options(args[1:], GEN_OPTIONS, form)
    binary = binary_of(where, entry["name"])
    command = [
        sys.executable,
        stress_tool(where),
        "--gen",
        entry["name"],
        *options,
        "--solver",
        binary,
    ]
    if os.isatty(1):  # the instance's own bytes elsewhere; on a line of its own on screen
        return exit_status(shown_on_terminal(command))
    return exit_status(run_child(command))


def cmd_check(where, data, args, called="check"):
    form = (
        f"solve {called} NAME [--exact] [--json] [--seed S] [--time-limit S] [--n N] "
        f"[--quick] -- COMMAND...  or  solve {called} NAME INPUT OUTPUT"
    )
    if "--" not in args:
        if len(args) != 3 or any(a.startswith("-") for a in args):
            usage(form)
        entry = lookup(data, args[0])
        binary = binary_of(where, entry["name"])
        return exit_status(
            run_child(
                [
                    sys.executable,
                    check_tool(where),
                    entry["name"],
                    "--answer",
                    args[1],
                    args[2],
                    "--solver",
                    binary,
                ]
            )
        )
    split = args.index("--")
    head, program = args[:split], args[split + 1 :]
    if not head or head[0].startswith("-") or not program:
        usage(form)
    entry = lookup(data, head[0])
    options = tool_options(head[1:], CHECK_OPTIONS, form)
    binary = binary_of(where, entry["name"])
    command = [
        sys.executable,
        check_tool(where),
        entry["name"],
        *options,
        "--solver",
        binary,
        "--",
        *program,
    ]
    return exit_status(run_child(command))


# ---------------------------------------------------------------- main


def main(argv):
    if not argv:
        print(commands.help_text(), file=sys.stderr)
        return EX_USAGE
    command, args = argv[0], argv[1:]
    entry = commands.command(command)
    if entry and entry.handler == "help":
        print(commands.help_text())
        return 0
    if entry and entry.handler == "version":
        print(f"solve {VERSION} (solver suite)")
        return 0
    if command.startswith("-"):
        import difflib

        options = [word for word in commands.words() if word.startswith("--")]
        near = difflib.get_close_matches(command, options, n=1, cutoff=0.75)
        raise Stop(
            f"unknown option '{command}'; "
            + (f"did you mean solve {near[0]}?" if near else "see solve help"),
            EX_USAGE,
        )
    where = layout()
    data = load(where)
    if entry is None:  # solve NAME [FILE]
        return cmd_run(where, data, argv, subcommand=True)
    # The table names the handler, cmd_<handler>; it is given what its parameters ask for.
    handler = globals()["cmd_" + entry.handler]
    given = {
        "where": where,
        "data": data,
        "solvers": data["solvers"],
        "args": args,
        "called": command,
    }
    wanted = handler.__code__.co_varnames[: handler.__code__.co_argcount]
    return handler(**{name: given[name] for name in wanted if name in given})


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Stop as stop:
        print(f"solve: {stop}", file=sys.stderr)
        sys.exit(stop.status)
    except KeyboardInterrupt:  # Ctrl-C: no traceback, the prompt on a line of its own
        if os.isatty(2):
            print(file=sys.stderr)
        os._exit(INTERRUPTED)
    except BrokenPipeError:  # e.g. solve list | head
        os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
        sys.exit(1)
