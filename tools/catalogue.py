#!/usr/bin/env python3
"""Writes docs/catalogue.md and docs/solvers.json, the catalogue of every solver, from the
solvers' own files.

Usage: catalogue.py [--check] [--root DIR]
       catalogue.py --installed-page FILE [--root DIR]

Every solvers/<subsystem>/<solver>/ directory holding <solver>.cpp gives one entry, grouped by
subsystem: the solver's name, its header comment (what it answers, then sentences that open with
"Keywords:", "Input:", "Output:", "Anything else is refused:", "Method:" or "Cost:", which become
labelled items), and one worked example taken from its cases.toml. An entry leads with what the
solver answers and its search words, then its input with every limit, its output, the example,
and last the method and cost. docs/solvers.json holds the same facts for the `solve` front end
(tools/solve/) and the site, and the search index that both search with (built by
tools/suite/search.py: every solver's normalised terms with their weights). The example is the
first case that exits with status 0 and has a short, non-empty expected output, preferring
literal `input`/`output` texts over `*_expr` rules; when no case fits, the smallest one is shown,
and failing that whatever exists.

The page depends on nothing but these files, so the same tree always gives the same bytes.
With --check, nothing is written: both files are compared with what would be generated, and when
they differ the command to regenerate them is printed and the exit status is 1 (this is the
`catalogue` test). A header that lacks its Keywords, Input, Output, refusal, Method or Cost item,
or whose Input states no limit, also fails the check, with the solvers named. Other problems with
a solver's files (no usable case) are reported on standard error as warnings; the entry then says
what is missing.

With --installed-page FILE, only the page is written, to FILE, as an installed user reads it
(the build does this for `cmake --install`): its examples run the solvers as `solve NAME`, and
its links lead to the installed case tables instead of the source tree.
"""
import argparse
import difflib
import json
import os
import re
import shlex
import sys
import tomllib

from suite import layout, running, search, tables

PAGE = os.path.join("docs", "catalogue.md")
INDEX = os.path.join("docs", "solvers.json")
REGENERATE = "python3 tools/catalogue.py"

# Texts built by a rule are evaluated only up to this size; larger ones are shown as the rule.
EXPR_SHOW_LIMIT = 2000
PRINTF_LIMIT = 160  # longer inputs are shown as a block and fed from a file

LABEL = re.compile(
    r"(?:^|(?<=\s))((?:Keywords|Input|Output|Method|Cost)(?: [a-z]+){0,3}"
    r"|Anything else is refused):\s+"
)
REFUSAL = "Anything else is refused"
# The refusal sentence every solver carries; only what a header adds to it is shown per entry.
STANDARD_REFUSAL = "one line on standard error, exit status 2, nothing on standard output."
# An Input item states limits when it gives a bound: a comparison, a range or a number.
STATES_LIMITS = re.compile(
    r"<|>|\u2264|\.\.|\d|at most|at least"
    r"|\b(?:one|two|three|four|five|six|seven|eight|nine|ten)\b"
)
# Characters Markdown could take as markup: always \ ` * [ ] ~ $; '<' before a tag or an autolink;
# '&' before an entity; '_' at a word boundary (inside a word it is plain text).
MARKDOWN_SPECIAL = re.compile(
    r"([\\`*\[\]~$]|<(?=[A-Za-z/!?])|&(?=#?\w+;)" r"|(?<![A-Za-z0-9])_|_(?![A-Za-z0-9]))"
)


def warn(message):
    print(f"catalogue: warning: {message}", file=sys.stderr)


# ---------------------------------------------------------------- the header comment


def header_lines(source):
    """The lines of the comment that opens a source file, without the comment marks."""
    lines = source.splitlines()
    i = 0
    while i < len(lines) and not lines[i].strip():
        i += 1
    out = []
    if i < len(lines) and lines[i].lstrip().startswith("/*"):
        text = lines[i].lstrip()[2:]
        while True:
            end = text.find("*/")
            if end >= 0:
                out.append(text[:end].strip().lstrip("*").strip())
                break
            out.append(text.strip().lstrip("*").strip())
            i += 1
            if i >= len(lines):
                break
            text = lines[i]
    else:
        while i < len(lines) and lines[i].lstrip().startswith("//"):
            out.append(lines[i].lstrip().lstrip("/").strip())
            i += 1
    return out


def join_lines(lines):
    """Joins comment lines into paragraphs (an empty comment line separates two)."""
    paragraphs, current = [], ""
    for line in lines:
        if not line:
            if current:
                paragraphs.append(current)
            current = ""
        elif not current:
            current = line
        elif re.search(r"[A-Za-z]-$", current):  # a word hyphenated across two lines
            current += line
        else:
            current += " " + line
    if current:
        paragraphs.append(current)
    return paragraphs


def parse_header(lines):
    """Splits a header into its summary and its labelled items [(label, text)]."""
    summary, items = [], []
    for paragraph in join_lines(lines):
        marks = list(LABEL.finditer(paragraph))
        head = paragraph[: marks[0].start()] if marks else paragraph
        if head.strip():
            if items:  # prose after a labelled item belongs to it
                items[-1] = (items[-1][0], items[-1][1] + " " + head.strip())
            else:
                summary.append(head.strip())
        for k, mark in enumerate(marks):
            end = marks[k + 1].start() if k + 1 < len(marks) else len(paragraph)
            items.append((mark.group(1), paragraph[mark.end() : end].strip()))
    return " ".join(summary), items


def title_of(summary):
    """The short title that opens most headers ("Even split check: ..."), or None."""
    colon = summary.find(": ")
    if 0 < colon <= 60 and not re.search(r"[\"(]", summary[:colon]):
        return summary[:colon], summary[colon + 2 :]
    return None, summary


def one_line(summary, limit=110):
    """What a solver computes, in a few words, for the table of a subsystem: the header's title,
    or else its first sentence, cut at a word boundary when long."""
    title, rest = title_of(summary)
    if title:
        return title
    sentence = re.split(r"(?<=[a-z0-9)\]\"'])[.;]\s+(?=[A-Z(\"])", rest, maxsplit=1)[0].rstrip(".;")
    if len(sentence) > limit:
        sentence = sentence[:limit].rsplit(" ", 1)[0].rstrip(",;:") + " \u2026"
    return sentence[:1].upper() + sentence[1:]


def md(text):
    """Text with the characters that Markdown would take as markup escaped."""
    text = MARKDOWN_SPECIAL.sub(r"\\\1", text)
    if re.match(r"[#+\-=]|\d+[.)]\s", text):  # would open a heading or a list
        text = "\\" + text
    return text


# ---------------------------------------------------------------- the worked example


def visible(line):
    """A line with its trailing blanks and control characters made visible."""
    body = line.rstrip(" ")
    shown = []
    for ch in body:
        code = ord(ch)
        shown.append(chr(0x2400 + code) if code < 32 else "\u2421" if code == 127 else ch)
    return "".join(shown) + "\u2420" * (len(line) - len(body))


def fence_for(text):
    longest = max((len(run) for run in re.findall(r"`+", text)), default=0)
    return "`" * max(3, longest + 1)


def text_block(text):
    """A fenced block showing a text, and a phrase saying how it ends and what marks mean."""
    lines = text.split("\n")
    ends_with_newline = text.endswith("\n")
    if ends_with_newline:
        lines.pop()
    shown = "\n".join(visible(line) for line in lines)
    notes = ["it ends with a newline" if ends_with_newline else "no newline at the end"]
    if "\u2420" in shown:
        notes.append("\u2420 marks a trailing blank")
    if any(ord(ch) < 32 and ch != "\n" or ord(ch) == 127 for ch in text):
        notes.append("control characters are shown as symbols such as \u2409 for a tab")
    empty = [str(k + 1) for k, line in enumerate(lines) if not line]
    if empty:
        notes.append(
            f"line {empty[0]} is empty"
            if len(empty) == 1
            else f"lines {', '.join(empty)} are empty"
        )
    fence = fence_for(shown)
    return f"{fence}text\n{shown}\n{fence}", "; ".join(notes)


def render_example(name, cases_path, shown_path, installed=False):
    """The lines of the worked example of one solver: run from the build tree, or as the
    installed user runs it (`solve NAME`)."""
    binary = f"solve {name}" if installed else f"build/release/bin/{name}"
    try:
        cases = tables.read(cases_path).get("case", [])
    except FileNotFoundError:
        warn(f"{shown_path}: no case table")
        return ["No example: the solver has no case table yet."]
    except (tomllib.TOMLDecodeError, UnicodeDecodeError) as err:
        warn(f"{shown_path}: unreadable case table: {err}")
        return ["No example: the case table cannot be read."]
    chosen = tables.example(cases if isinstance(cases, list) else [])
    if chosen is None:
        warn(f"{shown_path}: no case with both an input and an output")
        return ["No example: the case table has no complete case."]
    case, stdin, stdout = chosen
    out = [f"Example (case \u201c{md(str(case.get('name', 'unnamed')))}\u201d):", ""]

    data = stdin.get() if stdin.literal is not None or len(stdin.rule) < EXPR_SHOW_LIMIT else None
    if data is not None and len(data) > EXPR_SHOW_LIMIT:
        data = None
    if data is None:
        writer = "python3 -c " + shlex.quote("import sys; sys.stdout.write(" + stdin.rule + ")")
        out += ["```sh", f"{writer} | {binary}", "```"]
    elif data == "":
        out += ["```sh", f"{binary} < /dev/null", "```"]
    elif len(running.printf_command(data)) <= PRINTF_LIMIT:
        out += ["```sh", f"{running.printf_command(data)} | {binary}", "```"]
    else:
        block, note = text_block(data)
        out += [
            f"with this input in `input.txt` ({note}):",
            "",
            block,
            "",
            "```sh",
            f"{binary} < input.txt",
            "```",
        ]

    status = case.get("exit", 0)
    exits = f" and exits with status {status}" if status != 0 else ""
    expected = stdout.get()
    if expected is None or len(expected) > EXPR_SHOW_LIMIT:
        rule = stdout.rule if stdout.rule is not None else "(not shown)"
        out += ["", f"prints the text built by the Python expression `{rule}`{exits}."]
    elif expected == "":
        out += ["", f"prints nothing{exits}."]
    else:
        block, note = text_block(expected)
        out += ["", f"prints{exits} ({note}):", "", block]
    return out


# ---------------------------------------------------------------- the page


def read_header(directory, name):
    with open(os.path.join(directory, name + ".cpp"), encoding="utf-8", errors="replace") as f:
        return parse_header(header_lines(f.read()))


def item(items, label):
    """The text of a header's item (the first whose label starts with `label`), or None."""
    for name, text in items:
        if name.split()[0] == label.split()[0] and name.startswith(label):
            return text
    return None


def labelled(items, label):
    """(the label as the header writes it, e.g. "Output per test case", its text), or (label, None)."""
    for name, text in items:
        if name.split()[0] == label:
            return name, text
    return label, None


def header_problems(items):
    """What a header lacks: the items every solver's header must carry."""
    problems = [
        f"no {label} item"
        for label in ("Keywords", "Input", "Output", "Method", "Cost")
        if item(items, label) is None
    ]
    if item(items, REFUSAL) is None:
        problems.append(f'no sentence "{REFUSAL}: ..."')
    text = item(items, "Input")
    if text is not None and not STATES_LIMITS.search(text):
        problems.append("its Input item states no limit")
    return problems


def keywords(items):
    text = item(items, "Keywords") or ""
    return [k.strip() for k in text.rstrip(".").split(",") if k.strip()]


def refusal_note(items):
    """What a header says about refusals beyond the sentence every solver carries, or ''."""
    text = item(items, REFUSAL) or ""
    return text[len(STANDARD_REFUSAL) :].strip() if text.startswith(STANDARD_REFUSAL) else text


def render_entry(subsystem, name, directory, summary, items, installed=False):
    rel = f"../solvers/{subsystem}/{name}"
    out = [f"### {name}", ""]
    if not summary and not items:
        warn(f"solvers/{subsystem}/{name}/{name}.cpp: no header comment")
        out += ["No description: the source has no header comment.", ""]
    if summary:
        title, rest = title_of(summary)
        out += [f"**{md(title)}**: {md(rest)}" if title else md(summary), ""]
    words = keywords(items)
    if words:
        out += [f"*Search words:* {md(', '.join(words))}", ""]
    first = [
        labelled(items, "Input"),
        labelled(items, "Output"),
        ("If refused", refusal_note(items) or None),
    ]
    out += [f"- **{label}:** {md(text)}" for label, text in first if text] + [""]
    out += render_example(
        name,
        os.path.join(directory, "cases.toml"),
        f"solvers/{subsystem}/{name}/cases.toml",
        installed,
    )
    last = [
        (label, text)
        for label, text in items
        if label.split()[0] not in ("Keywords", "Input", "Output", "Anything")
    ]
    if last:
        out += [""] + [f"- **{label}:** {md(text)}" for label, text in last]
    if installed:  # PREFIX/share/doc/solver-suite/ to PREFIX/share/solver-suite/cases/
        out += [
            "",
            f"[cases](../../solver-suite/cases/{name}.toml) \u00b7 `solve info {name}`"
            f" \u00b7 `solve test {name}`",
        ]
    else:
        out += ["", f"[source]({rel}/{name}.cpp) \u00b7 [cases]({rel}/cases.toml)"]
    return out + [""]


def index_entry(subsystem, name, directory, summary, items):
    """The facts `solve` needs about one solver."""
    title, rest = title_of(summary)
    table = tables.read_quietly(os.path.join(directory, "cases.toml"))
    cases, options = table.get("case", []), table.get("robustness", {})
    entry = {
        "name": name,
        "subsystem": subsystem,
        "title": title or one_line(summary),
        "summary": rest if title else summary,
        "keywords": keywords(items),
        "input": item(items, "Input") or "",
        "output": item(items, "Output") or "",
        "refusal": refusal_note(items),
        "method": item(items, "Method") or "",
        "cost": item(items, "Cost") or "",
        "streaming": bool(options.get("streaming")),
        "example": None,
    }
    chosen = tables.example(cases if isinstance(cases, list) else [])
    if chosen is not None:
        case, stdin, stdout = chosen
        data, expected = stdin.get(), stdout.get()
        if (
            data is not None
            and expected is not None
            and len(data) + len(expected) <= EXPR_SHOW_LIMIT
        ):
            entry["example"] = {
                "name": str(case.get("name", "")),
                "input": data,
                "output": expected,
                "exit": case.get("exit", 0),
            }
    return entry


def gather(root):
    """[(subsystem, [(name, directory, summary, items)])] in page order."""
    groups = []
    for subsystem, name, directory in layout.solvers(root):
        if not groups or groups[-1][0] != subsystem:
            groups.append((subsystem, []))
        groups[-1][1].append((name, directory, *read_header(directory, name)))
    return groups


def render_page(groups, installed=False, version=None):
    total = sum(len(members) for _, members in groups)
    out = [
        "# Solver catalogue",
        "",
        *([f"Version {version} of the solver suite.", ""] if version else []),
        "<!-- Generated by tools/catalogue.py from the solvers' header comments and case tables."
        f" Do not edit; regenerate with: {REGENERATE} -->",
        "",
        f"{total} solvers in {len(groups)} subsystems, each a program that reads one instance"
        " on standard input and writes the answer on standard output. Each entry says what the"
        " solver answers and the words to search for it by, then its input with every limit, its"
        " output, one worked example from its case table, and last its method and cost.",
        "",
        "## Using a solver",
        "",
        "With the suite installed (see the README), `solve` finds and runs any solver:",
        "",
        "```sh",
        "solve find tic-tac-toe            # solvers ranked by how well they match the words",
        "solve info noughts_crosses_verdict  # what it answers, its input and limits, an example",
        "solve noughts_crosses_verdict < board.txt   # run it (or: solve run NAME FILE)",
        "```",
        "",
    ]
    if installed:
        out += [
            "Each example below is a command to type as it stands: `solve NAME` runs the solver on"
            " standard input, `solve NAME FILE` on a file, and `solve test NAME` runs its case table.",
            "",
        ]
    else:
        out += [
            "From a build tree, `tools/solve/solve` does the same, or run a solver directly:",
            "",
            "```sh",
            "cmake --preset release && cmake --build --preset release --target NAME",
            "printf '...' | build/release/bin/NAME      # or: build/release/bin/NAME < instance.txt",
            "ctest --preset release -R '^NAME$'          # run its case table",
            "```",
            "",
        ]
    out += [
        "**Exit statuses.** 0: the input was valid and the answer is on standard output. 2: the"
        " input was refused: it was not the layout the entry describes, or a value was outside"
        " its limits; standard error holds one line `NAME: what is wrong`, and nothing is"
        " written on standard output. A few solvers read instances until the end of input (their"
        " entries say so): for those the answers before a broken instance stay on standard"
        " output. Two solvers have a further status of their own, stated in their entries.",
        "",
        "**Checking a program of your own.** A solver with a model (a generator of valid"
        " instances and a plain reference answer, `model.py` beside it) also gives instances to"
        " try and a way to test your own solution of its task against it: `solve gen NAME`"
        " prints a valid instance (`--size max` one at the limits, `--seed S` a chosen one), and"
        " `solve stress NAME -- COMMAND...` runs your program on generated instances beside the"
        " solver and shows the first instance on which they differ, shrunk to a small one.",
        "",
        "**Answers without a newline.** Many answers end without a newline, exactly as their"
        " format requires, so in a terminal the prompt lands on the answer's line; `solve` adds"
        " the newline for display when its output is a terminal, and passes the bytes through"
        " unchanged otherwise. In the examples, an input is given as the exact `printf` command;"
        " the expected output follows in a block, the line before it says whether a newline ends"
        " it, and \u2420 marks a blank at the end of a line.",
        "",
    ]
    if not installed:
        out += [
            "This page is generated from every solver's header comment and `cases.toml`: after"
            f" adding or changing a solver, run `{REGENERATE}` and commit the page with it. The"
            " `catalogue` test fails while the page is out of date.",
            "",
        ]
    out += [
        "## Index",
        "",
    ]
    for subsystem, members in groups:
        out.append(f"- [{subsystem}](#{subsystem}): {len(members)} solvers")
    out.append("")
    for subsystem, members in groups:
        out += [f"## {subsystem}", "", "| Solver | Answers |", "| --- | --- |"]
        for name, directory, summary, items in members:
            what = md(one_line(summary)).replace("|", "\\|") if summary else ""
            out.append(f"| [{name}](#{name}) | {what} |")
        out.append("")
        for name, directory, summary, items in members:
            out += render_entry(subsystem, name, directory, summary, items, installed)
    while out and out[-1] == "":
        out.pop()
    return "\n".join(out) + "\n"


def render_index(groups):
    """docs/solvers.json: every solver's facts, then the search index, one term a line."""
    entries = [
        index_entry(subsystem, *member) for subsystem, members in groups for member in members
    ]
    index = search.build_index(entries)
    text = json.dumps({"solvers": entries}, indent=1, ensure_ascii=False)
    assert text.endswith("\n}")
    terms = ",\n".join(
        f"   {json.dumps(term)}: {json.dumps(postings, separators=(',', ':'))}"
        for term, postings in index["terms"].items()
    )
    return (
        text[:-2] + ',\n "search": {\n'
        f'  "stop": {json.dumps(index["stop"])},\n'
        f'  "rules": {json.dumps(index["rules"])},\n'
        '  "terms": {\n' + terms + "\n  }\n }\n}\n"
    )


def compare(path, committed, fresh):
    """Prints how a committed file differs from the generated one; True when they match."""
    if committed == fresh:
        return True
    if committed is None:
        print(f"{path} is missing.")
        return False
    print(f"{path} differs from what the solvers' headers and case tables give now:")
    diff = list(
        difflib.unified_diff(
            committed.splitlines(),
            fresh.splitlines(),
            f"{path} (in the tree)",
            f"{path} (generated)",
            lineterm="",
        )
    )
    for line in diff[:40]:
        print("    " + line)
    if len(diff) > 40:
        print(f"    ... {len(diff) - 40} more diff lines")
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument(
        "--check",
        action="store_true",
        help="compare the committed files with fresh ones instead of writing them",
    )
    parser.add_argument(
        "--installed-page",
        metavar="FILE",
        help="write only the page, as installed (examples run `solve NAME`), to FILE",
    )
    parser.add_argument(
        "--version",
        help="the suite's version, for the installed page (the build"
        " passes the one its CMakeLists.txt states)",
    )
    parser.add_argument(
        "--root",
        default=layout.ROOT,
        help="the project's top directory (default: the one holding tools/)",
    )
    args = parser.parse_args()
    groups = gather(args.root)
    if args.installed_page:
        os.makedirs(os.path.dirname(os.path.abspath(args.installed_page)), exist_ok=True)
        with open(args.installed_page, "w", encoding="utf-8", newline="\n") as f:
            f.write(render_page(groups, installed=True, version=args.version))
        return 0
    files = {PAGE: render_page(groups), INDEX: render_index(groups)}
    incomplete = [
        (subsystem, name, problems)
        for subsystem, members in groups
        for name, _, _, items in members
        if (problems := header_problems(items))
    ]

    if not args.check:
        for path, fresh in files.items():
            full = os.path.join(args.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8", newline="\n") as f:
                f.write(fresh)
        print(f"wrote {PAGE} and {INDEX} ({sum(len(m) for _, m in groups)} solvers)")
        for subsystem, name, problems in incomplete:
            warn(f"solvers/{subsystem}/{name}/{name}.cpp: header has {'; '.join(problems)}")
        return 0

    ok = True
    for path, fresh in files.items():
        try:
            with open(os.path.join(args.root, path), encoding="utf-8", newline="") as f:
                committed = f.read()
        except FileNotFoundError:
            committed = None
        ok = compare(path, committed, fresh) and ok
    if not ok:
        print(f"Regenerate them from the top directory with:  {REGENERATE}")
        print(f"then commit {PAGE} and {INDEX}.")
    if incomplete:
        ok = False
        print(
            f"{len(incomplete)} solvers' headers lack what every entry needs (a Keywords, Input,"
            " Output, refusal, Method and Cost item, and limits in the Input item):"
        )
        for subsystem, name, problems in incomplete:
            print(f"    solvers/{subsystem}/{name}/{name}.cpp: {'; '.join(problems)}")
    if ok:
        print(f"{PAGE} and {INDEX} are up to date")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
