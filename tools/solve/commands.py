#!/usr/bin/env python3
"""solve's subcommands, declared once: `solve help`, the dispatch in solve.py, the bash
completion (solve.bash) and the manual pages solve(1) and solver-suite(7) all come from the
table below, and the suite's version from the top CMakeLists.txt (or, installed, the VERSION
file beside this one).

Usage: commands.py --completion [--check] [--root DIR]
       commands.py --man DIR [--gzip] [--date YYYY-MM-DD] [--version V] [--root DIR]

--completion writes tools/solve/solve.bash (with --check, only compares it and prints the
command that regenerates it when it differs: the `solve_table` test). --man writes solve.1 and
solver-suite.7 into DIR, from the table and the index docs/solvers.json (the build does this
for `cmake --install` and the package).
"""
import os
import re
import sys
from dataclasses import dataclass, field

HERE = os.path.dirname(os.path.realpath(__file__))


@dataclass
class Option:
    name: str  # --seed
    value: object  # None (a flag), int, float, str (a path) or a tuple of the words it takes
    metavar: str  # what the synopsis calls its value ("" for a flag)
    help: str


@dataclass
class Command:
    name: str
    handler: str  # the function of solve.py that runs it: cmd_<handler>
    forms: list  # [(synopsis after "solve ", help)]; "\n" marks where `solve help` breaks a line
    arguments: list = field(default_factory=list)  # [(ARGUMENT, help)] for the manual
    options: list = field(default_factory=list)  # [Option]
    aliases: tuple = ()  # other words that run it
    # What the completion offers as the first argument: "names", "subsystems", "files" or "".
    first: str = ""


SEED = Option(
    "--seed", int, "S", "the seed of the random choices; the same seed, the same instances"
)

TABLE = [
    Command(
        "list",
        "list",
        [
            (
                "list [SUBSYSTEM]",
                "every solver with its one-line title (through a pager at a terminal)",
            )
        ],
        arguments=[
            (
                "SUBSYSTEM",
                "only that subsystem's solvers; written as in the catalogue,"
                " with a space or an underscore, in any case, or the start of one name",
            )
        ],
        first="subsystems",
    ),
    Command(
        "find",
        "find",
        [("find WORDS...", "the solvers that match the words best, best first")],
        arguments=[("WORDS", "what the task is about, in everyday words")],
    ),
    Command(
        "info",
        "info",
        [("info NAME", "what it answers, its input and limits, its output, an example")],
        arguments=[("NAME", "a solver's name, as solve list shows it")],
        first="names",
    ),
    Command(
        "run",
        "run",
        [("NAME [FILE]", "run it on FILE or standard input (also: solve run NAME [FILE])")],
        arguments=[("FILE", "the input; standard input when it is left out")],
        first="names",
    ),
    Command("test", "test", [("test NAME", "run its case table")], first="names"),
    Command(
        "gen",
        "gen",
        [
            (
                "gen NAME [--size small|max] [--seed S]",
                "print one valid instance, generated from the solver's model",
            ),
            (
                "gen NAME --set DIR [--seed S]",
                "write the instances solve check uses, with the solver's answers,\n"
                "as DIR/001.in, DIR/001.out, ... and DIR/manifest.tsv",
            ),
        ],
        options=[
            Option(
                "--size",
                ("small", "max"),
                "small|max",
                "a small instance (the default) or one at the limits' size",
            ),
            SEED,
            Option("--set", str, "DIR", "write the whole set of instances into DIR"),
        ],
        first="names",
    ),
    Command(
        "check",
        "check",
        [
            (
                "check NAME [--exact] [--json] [--seed S] [--time-limit S] [--n N] [--quick]\n"
                "      -- COMMAND...",
                "check your own program (any language) against the solver by the\n"
                "task's meaning, on the case table, the whole small input space, the\n"
                "limits, random instances and instances at the limits' size; the\n"
                "first failing instance is shrunk and told in plain words\n"
                "(also: solve stress)",
            ),
            ("check NAME INPUT OUTPUT", "check one answer you already have"),
        ],
        arguments=[
            (
                "COMMAND",
                "your program and its arguments, run once an instance with the"
                " instance on its standard input",
            ),
            ("INPUT OUTPUT", "an input file and the answer to check against it"),
        ],
        options=[
            Option("--exact", None, "", "compare answers byte for byte, not by meaning"),
            Option("--json", None, "", "report as one JSON object"),
            SEED,
            Option("--time-limit", float, "S", "seconds your program may take an instance"),
            Option("--n", int, "N", "how many random instances"),
            Option("--quick", None, "", "a few instances of each kind only"),
        ],
        aliases=("stress",),
        first="names",
    ),
    Command(
        "help",
        "help",
        [("help", "this text (also: solve --help); solve --version")],
        aliases=("--help", "-h"),
    ),
    Command("--version", "version", [], aliases=("-V",)),
]

# Words a user may type for a subcommand or an option: not run, but suggested ("did you mean").
SUGGESTED = {
    "version": "--version",
    "search": "find",
    "ls": "list",
    "show": "info",
    "describe": "info",
    "about": "info",
    "generate": "gen",
    "usage": "help",
    "tests": "test",
}

SUMMARY = "find, read about and run the solvers of the suite"

DESCRIPTION = """\
A solver's answer is passed through byte for byte with its exit status. Only when standard
output is a terminal and the answer (or solve gen's instance) does not end with a newline is one
added, for display. At a terminal, solve NAME reads what you type until Ctrl-D at the start of a
line and only then runs the solver. SUBSYSTEM may be written as in the catalogue, with a space
or an underscore, in any case. Installed (cmake --install), solve runs the solvers under
PREFIX/libexec/solver-suite; in a source tree, those of build/release/bin (or of the directory
SOLVE_BIN_DIR names)."""

EXIT_STATUSES = [
    (
        "0",
        "answered (the solver's status passes through: a few solvers have others, see solve info)",
    ),
    ("1", "find matched nothing; test or check found a difference"),
    ("2", "the solver refused its input (the reason is on standard error)"),
    ("64", "solve was used wrongly: an unknown subcommand or solver name, wrong arguments"),
    ("66", "the input FILE cannot be read"),
    (
        "69",
        "something solve needs is missing: the solver is not built, or the index or a tool;\n"
        "solve check: your COMMAND cannot be run",
    ),
    ("130", "interrupted (Ctrl-C)"),
    ("128+N", "the solver was killed by signal N"),
]

ENVIRONMENT = [
    (
        "SOLVE_PAGER",
        "the pager of solve list at a terminal; else PAGER, else less (with LESS=FRX"
        " unless LESS is set). An empty value or cat writes the list directly.",
    ),
    (
        "SOLVE_BIN_DIR",
        "in a source tree, the directory of the solvers to run (build/release/bin" " when unset).",
    ),
    (
        "SOLVE_STRESS_TOOL, SOLVE_CHECK_TOOL",
        "other instance generator and checking tools, for" " tests.",
    ),
]

EXAMPLES = [
    ("find a solver by what it does", "solve find tic-tac-toe"),
    ("read about it", "solve info noughts_crosses_verdict"),
    ("run it on a board", "printf 'X..\\n...\\n...\\n' | solve noughts_crosses_verdict"),
    ("one generated instance at the limits' size", "solve gen even_split_check --size max"),
    ("check your own program against it", "solve check even_split_check -- python3 mine.py"),
]


def command(word):
    """The entry a word on the command line runs (its name or an alias), or None."""
    for entry in TABLE:
        if word == entry.name or word in entry.aliases:
            return entry
    return None


def words():
    """Every word that runs a subcommand, then the words only suggested."""
    return [w for e in TABLE for w in (e.name, *e.aliases)] + list(SUGGESTED)


def option_kinds(name, form=0):
    """{option: kind} of a command, as solve.py checks them: gen's second form (--set) has
    --set and --seed, its first the others."""
    entry = command(name)
    if entry.name == "gen":
        chosen = ("--set", "--seed") if form else ("--size", "--seed")
        return {o.name: o.value for o in entry.options if o.name in chosen}
    return {o.name: o.value for o in entry.options}


def help_text():
    """`solve help`'s text."""
    lines = ["Usage:"]
    for entry in TABLE:
        for synopsis, text in entry.forms:
            first, *more = synopsis.split("\n")
            head = "  solve " + first
            # Continuation lines of a synopsis line up under its first option.
            more = [" " * head.find("[") + m.strip() for m in more]
            body = text.split("\n")
            if len(head) <= 27 and not more:
                lines.append(f"{head:<29}{body[0]}")
                body = body[1:]
            else:
                lines += [head] + more
            lines += [" " * 29 + b for b in body]
    lines += ["", DESCRIPTION, "", "Exit statuses:"]
    for code, text in EXIT_STATUSES:
        first, *more = text.split("\n")
        lines.append(f"  {code:<4} {first}" if len(code) < 5 else f"  {code}  {first}")
        lines += [" " * 7 + m for m in more]
    return "\n".join(lines)


# ---------------------------------------------------------------- the suite's version


def version(root=None):
    """The suite's version: the VERSION file beside this one when installed, else what the
    source tree's CMakeLists.txt states in project(... VERSION ...)."""
    installed = os.path.join(HERE, "VERSION")
    if root is None and os.path.isfile(installed):
        with open(installed, encoding="utf-8") as f:
            return f.read().strip()
    root = root or os.path.dirname(os.path.dirname(HERE))
    try:
        with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
            found = re.search(r"\bproject\(\s*\w+\s+VERSION\s+([0-9][0-9.]*)", f.read())
    except OSError:  # neither installed nor in a source tree: solve still runs
        found = None
    return found.group(1) if found else "unknown"


# ---------------------------------------------------------------- bash completion


def completion(subsystems):
    """The bash completion script, solve.bash."""
    first_words = [
        w
        for e in TABLE
        for w in (e.name, *e.aliases)
        if w.startswith("--") or not w.startswith("-")
    ]
    by_first = {}
    for e in TABLE:
        for word in (e.name, *e.aliases):
            by_first.setdefault(e.first, []).append(word)
    cases = []
    for kind, reply in (
        (
            "names",
            'names=$("$cmd" list --names 2>/dev/null)\n'
            '                COMPREPLY=($(compgen -W "$names" -- "$cur"))',
        ),
        ("subsystems", f'COMPREPLY=($(compgen -W "{" ".join(subsystems)}" -- "$cur"))'),
        ("", "COMPREPLY=()"),
    ):
        cases.append(f"            {'|'.join(by_first.get(kind, []))})\n                {reply} ;;")
    check = command("check")
    gen = command("gen")

    def valued(entry):
        return "|".join(o.name for o in entry.options if o.value in (int, float))

    gen_size = next(o for o in gen.options if isinstance(o.value, tuple))
    gen_dir = next(o for o in gen.options if o.value is str)
    return f"""\
# Bash completion for solve: subcommands, solver names, subsystems, options and input files.
# Generated by tools/solve/commands.py --completion from solve's table of subcommands; do not edit.
# Installed as share/bash-completion/completions/solve; from a source tree:
#   source tools/solve/solve.bash
_solve() {{
    local cur=${{COMP_WORDS[COMP_CWORD]}} prev=${{COMP_WORDS[COMP_CWORD-1]}} cmd=${{COMP_WORDS[0]}}
    local sub=${{COMP_WORDS[1]}} names k
    if [ "$COMP_CWORD" -eq 1 ]; then
        names=$("$cmd" list --names 2>/dev/null)
        COMPREPLY=($(compgen -W "{" ".join(first_words)} $names" -- "$cur"))
        return
    fi
    # After `check NAME ... --` comes the user's command: complete it as a command line.
    case $sub in
        {"|".join((check.name, *check.aliases))})
        for ((k = 2; k < COMP_CWORD; k++)); do
            if [ "${{COMP_WORDS[k]}}" = -- ]; then
                if [ $((k + 1)) -eq "$COMP_CWORD" ]; then
                    COMPREPLY=($(compgen -c -- "$cur") $(compgen -f -- "$cur"))
                else
                    COMPREPLY=($(compgen -f -- "$cur"))
                fi
                return
            fi
        done ;;
    esac
    if [ "$COMP_CWORD" -eq 2 ]; then
        case $sub in
{chr(10).join(cases)}
            *) COMPREPLY=($(compgen -f -- "$cur")) ;;  # solve NAME FILE
        esac
        return
    fi
    case $sub in
        {"|".join((gen.name, *gen.aliases))})
            case $prev in
                {gen_size.name}) COMPREPLY=($(compgen -W "{" ".join(gen_size.value)}" -- "$cur")) ;;
                {valued(gen)}) COMPREPLY=() ;;
                {gen_dir.name}) COMPREPLY=($(compgen -d -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "{" ".join(o.name for o in gen.options)}" -- "$cur")) ;;
            esac ;;
        {"|".join((check.name, *check.aliases))})
            case $prev in
                {valued(check)}) COMPREPLY=() ;;
                *) COMPREPLY=($(compgen -W "{" ".join(o.name for o in check.options)} --" -- "$cur")
                   $(compgen -f -- "$cur")) ;;
            esac ;;
        run)
            [ "$COMP_CWORD" -eq 3 ] && COMPREPLY=($(compgen -f -- "$cur")) ;;
    esac
}}
complete -o default -F _solve solve
complete -o default -F _solve tools/solve/solve
"""


# ---------------------------------------------------------------- manual pages


def roff(text):
    """Text as roff prints it: backslashes and hyphens escaped."""
    return text.replace("\\", "\\e").replace("-", "\\-")


def fill(marked):
    """Roff text (escaped, with its font changes) in source lines of at most 80 bytes, as
    mandoc's style asks; a line that would start with a dot or a quote is guarded by \\&."""
    import textwrap

    lines = textwrap.wrap(
        " ".join(marked.split()), 78, break_long_words=False, break_on_hyphens=False
    )
    return "\n".join(("\\&" + line if line[:1] in (".", "'") else line) for line in lines)


def para(text):
    """Plain text as a paragraph."""
    return fill(roff(text))


def synopsis_roff(synopsis):
    """A synopsis with its words in bold and its placeholders (upper case) in italics."""
    out = []
    for word in " ".join(synopsis.split()).split(" "):
        pieces = re.split(r"([A-Z][A-Z_0-9]*(?:\.\.\.)?)", word)
        out.append(
            "".join(
                ("\\fI" + roff(p) + "\\fR")
                if re.fullmatch(r"[A-Z][A-Z_0-9]*(?:\.\.\.)?", p)
                else ("\\fB" + roff(p) + "\\fR" if p.strip("[]|") else roff(p))
                for p in pieces
                if p
            )
        )
    return fill(" ".join(out))


def man_solve(version_text, date):
    out = [
        f'.TH SOLVE 1 {date} "solver-suite {version_text}" "Solver suite"',
        ".nh",
        ".SH NAME",
        f"solve \\- {roff(SUMMARY)}",
        ".SH SYNOPSIS",
    ]
    for entry in TABLE:
        for synopsis, _ in entry.forms:
            out += [".PP", fill("\\fBsolve\\fR " + synopsis_roff(synopsis))]
    del out[out.index(".SH SYNOPSIS") + 1]  # no paragraph break right after a heading
    out += [
        ".PP",
        "\\fBsolve\\fR \\fB\\-\\-version\\fR",
        ".SH DESCRIPTION",
        fill(
            "The solver suite is a set of standalone programs, each answering one task: it"
            " reads one instance on standard input and writes the answer on standard output."
            " \\fBsolve\\fR finds them by what they do, tells what each reads and writes, runs"
            " them, runs their case tables, generates instances from their models and checks"
            " a program of your own against them. solver\\-suite(7) lists the solvers."
        ),
        ".PP",
        para(DESCRIPTION),
        ".SH COMMANDS",
    ]
    for entry in TABLE:
        for synopsis, text in entry.forms:
            out += [".TP", fill("\\fBsolve\\fR " + synopsis_roff(synopsis)), para(text)]
        if entry.aliases and entry.name != "--version":
            shown = ", ".join(f"\\fB{roff(a)}\\fR" for a in entry.aliases)
            out += [".IP", f"Also run as: {shown}."]
        for argument, text in entry.arguments:
            out += [".RS", ".TP", f"\\fI{roff(argument)}\\fR", para(text), ".RE"]
        for option in entry.options:
            head = f"\\fB{roff(option.name)}\\fR" + (
                f" \\fI{roff(option.metavar)}\\fR" if option.metavar else ""
            )
            out += [".RS", ".TP", head, para(option.help), ".RE"]
    out += [
        ".SH OPTIONS",
        ".TP",
        "\\fB\\-\\-help\\fR, \\fB\\-h\\fR",
        "the same as \\fBsolve help\\fR.",
        ".TP",
        "\\fB\\-\\-version\\fR, \\fB\\-V\\fR",
        "print the suite's version.",
        ".SH EXIT STATUS",
    ]
    for code, text in EXIT_STATUSES:
        out += [".TP", f"\\fB{roff(code)}\\fR", para(text)]
    out += [".SH ENVIRONMENT"]
    for name, text in ENVIRONMENT:
        out += [".TP", ", ".join(f"\\fB{roff(n)}\\fR" for n in name.split(", ")), para(text)]
    out += [
        ".SH FILES",
        ".TP",
        "\\fI/usr/libexec/solver\\-suite/\\fR",
        fill(
            "the solvers (\\fIPREFIX\\fR/libexec/solver\\-suite when installed under another"
            " prefix)."
        ),
        ".TP",
        "\\fI/usr/share/solver\\-suite/\\fR",
        para(
            "the index of the solvers (solvers.json), their case tables (cases/), models"
            " (models/), and the tools that run and check them."
        ),
        ".TP",
        "\\fI/usr/share/doc/solver\\-suite/catalogue.md\\fR",
        para("the catalogue: every solver, its input and limits, its output and an example."),
        ".SH EXAMPLES",
    ]
    for text, line in EXAMPLES:
        out += [
            ".PP",
            roff(text[:1].upper() + text[1:]) + ":",
            ".RS",
            ".EX",
            roff(line),
            ".EE",
            ".RE",
        ]
    del out[out.index(".SH EXAMPLES") + 1]
    out += [".SH SEE ALSO", "solver\\-suite(7)"]
    return "\n".join(out) + "\n"


SUITE_DESCRIPTION = """\
The solver suite is a set of standalone console programs, each answering one task
(a number-theory question, a string count, a geometric construction, a shortest path, ...). A
solver reads one instance on standard input and writes the answer on standard output; it needs
no files and no network, and the same input always gives the same bytes. The solvers are run
through solve(1), which finds them by what they do and tells what each reads and writes."""

CONTRACT = """\
A solver reads exactly the input its entry describes, within the limits stated there, and
writes exactly the output described. Anything else (a malformed or out-of-range input, missing
or extra data) is refused: one line on standard error, naming the solver and what is wrong,
exit status 2, and nothing on standard output."""

SUITE_STATUSES = [
    ("0", "answered"),
    ("2", "the input was refused; the reason is on standard" " error"),
    ("other", "a few solvers state other statuses in their entries (solve info" " NAME)"),
]


def man_suite(version_text, date, solvers):
    out = [
        f'.TH SOLVER\\-SUITE 7 {date} "solver-suite {version_text}" "Solver suite"',
        ".nh",
        ".SH NAME",
        "solver\\-suite \\- standalone solvers of "
        f"{len(solvers)} tasks, and the solve front end",
        ".SH DESCRIPTION",
        para(SUITE_DESCRIPTION),
        ".SH INPUT CONTRACT",
        para(CONTRACT),
        ".SH EXIT STATUS",
    ]
    for code, text in SUITE_STATUSES:
        out += [".TP", f"\\fB{code}\\fR", para(text)]
    out += [
        ".SH SUBSYSTEMS",
        fill(
            "The solvers by subsystem, each with its one\\-line title; \\fBsolve info\\fR"
            " \\fINAME\\fR tells what one reads and writes."
        ),
    ]
    subsystems = list(dict.fromkeys(e["subsystem"] for e in solvers))
    for subsystem in subsystems:
        chosen = [e for e in solvers if e["subsystem"] == subsystem]
        out += [".SS " + roff(subsystem.replace("_", " ").capitalize()) + f" ({len(chosen)})"]
        for entry in chosen:
            out += [".TP", f"\\fB{roff(entry['name'])}\\fR", para(entry["title"])]
    out += [
        ".SH FILES",
        ".TP",
        "\\fI/usr/share/doc/solver\\-suite/catalogue.md\\fR",
        para(
            "the catalogue: every solver with what it answers, its input and every limit,"
            " its output, a worked example, its method and cost."
        ),
        ".TP",
        "\\fI/usr/libexec/solver\\-suite/\\fR",
        para("the solvers themselves, one program each, named as listed above."),
        ".SH SEE ALSO",
        "solve(1)",
    ]
    return "\n".join(out) + "\n"


def main(argv):
    import argparse
    import json

    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(HERE)))
    parser.add_argument("--completion", action="store_true")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--man", metavar="DIR")
    parser.add_argument("--gzip", action="store_true", help="write the pages compressed (NAME.gz)")
    parser.add_argument("--date", default="")
    parser.add_argument("--version", dest="suite_version")
    args = parser.parse_args(argv)
    with open(os.path.join(args.root, "docs", "solvers.json"), encoding="utf-8") as f:
        solvers = json.load(f)["solvers"]
    if args.completion:
        path = os.path.join(args.root, "tools", "solve", "solve.bash")
        fresh = completion(list(dict.fromkeys(e["subsystem"] for e in solvers)))
        if args.check:
            with open(path, encoding="utf-8") as f:
                if f.read() != fresh:
                    print(
                        f"{path} is not what solve's table gives; regenerate it with:"
                        " python3 tools/solve/commands.py --completion",
                        file=sys.stderr,
                    )
                    return 1
            return 0
        with open(path, "w", encoding="utf-8") as f:
            f.write(fresh)
        return 0
    if args.man:
        import datetime

        suite_version = args.suite_version or version(args.root)
        date = args.date or datetime.date.today().isoformat()
        os.makedirs(args.man, exist_ok=True)
        for name, text in (
            ("solve.1", man_solve(suite_version, date)),
            ("solver-suite.7", man_suite(suite_version, date, solvers)),
        ):
            if args.gzip:  # no name or time in the header: the same page, the same bytes
                import gzip

                with open(os.path.join(args.man, name + ".gz"), "wb") as f:
                    f.write(gzip.compress(text.encode(), compresslevel=9, mtime=0))
            else:
                with open(os.path.join(args.man, name), "w", encoding="utf-8") as f:
                    f.write(text)
        return 0
    parser.print_usage(sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
