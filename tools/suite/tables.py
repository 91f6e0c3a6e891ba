"""A solver's case table (cases.toml): its cases, and the texts they give.

A case gives each of its input and output either literally ("input") or as a Python expression
that builds it ("input_expr", for inputs too large to write out). The expressions are part of
the project's own tables and are evaluated here alone.
"""
import tomllib


def read(path):
    """The table at path as a dict ([[case]] under "case", [robustness] under "robustness")."""
    with open(path, "rb") as f:
        return tomllib.load(f)


def read_quietly(path):
    """The table at path, or {} where it cannot be read (missing, or not TOML in UTF-8)."""
    try:
        return read(path)
    except (OSError, tomllib.TOMLDecodeError, UnicodeDecodeError):
        return {}


def evaluate(rule):
    """The value of a case's `<key>_expr` rule."""
    return eval(rule, {})  # rules are part of the project's own tables


def text(case, key="input"):
    """The text a case gives under key: the literal, else its `<key>_expr` rule's value; None
    where it gives neither. A rule that fails raises its error."""
    literal = case.get(key)
    if literal is not None:
        return literal
    rule = case.get(key + "_expr")
    return None if rule is None else evaluate(rule)


def inputs(cases, keep=None):
    """(number from 1, case, input text) for each case that keep(case) accepts (all by default)
    and whose input is a text: a broken rule only loses its case here (the case runner
    reports it)."""
    for number, case in enumerate(cases, 1):
        if keep is not None and not keep(case):
            continue
        try:
            given = text(case)
        except Exception:
            continue
        if isinstance(given, str):
            yield number, case, given


# An example is "short" when it reads well on the catalogue's page.
SHORT_INPUT_BYTES, SHORT_INPUT_LINES = 160, 8
SHORT_OUTPUT_BYTES, SHORT_OUTPUT_LINES = 240, 10


class Text:
    """One side (input or output) of a case: a literal text or a rule that builds it."""

    def __init__(self, case, key):
        self.literal = case.get(key)
        self.rule = case.get(key + "_expr")
        self.value = self.literal if isinstance(self.literal, str) else None
        self.evaluated = False

    def ok(self):
        return isinstance(self.literal, str) or isinstance(self.rule, str)

    def get(self):
        """The text itself; a rule is evaluated on first use (None when it fails)."""
        if self.value is None and not self.evaluated and isinstance(self.rule, str):
            self.evaluated = True
            try:
                value = evaluate(self.rule)
                self.value = value if isinstance(value, str) else None
            except Exception:  # a broken rule only loses the example
                self.value = None
        return self.value


def is_short(text, max_bytes, max_lines):
    return (
        text is not None
        and len(text.encode("utf-8")) <= max_bytes
        and text.count("\n") <= max_lines
    )


def example(cases):
    """The case the catalogue shows as a solver's example, and its input and output Texts, or None
    when no case is usable: the first short one (it reads well on the page) that exits 0,
    literal before built by a rule; else the smallest that exits 0; else the smallest."""
    usable = []
    for number, case in enumerate(cases):
        if not isinstance(case, dict):
            continue
        stdin, stdout = Text(case, "input"), Text(case, "output")
        if stdin.ok() and stdout.ok():
            usable.append((number, case, stdin, stdout))
    if not usable:
        return None

    def fits(entry, allow_rules):
        number, case, stdin, stdout = entry
        if case.get("exit", 0) != 0:
            return False
        if not allow_rules and (stdin.literal is None or stdout.literal is None):
            return False
        out = stdout.get()
        return (
            out != ""
            and is_short(stdin.get(), SHORT_INPUT_BYTES, SHORT_INPUT_LINES)
            and is_short(out, SHORT_OUTPUT_BYTES, SHORT_OUTPUT_LINES)
        )

    for allow_rules in (False, True):
        for entry in usable:
            if fits(entry, allow_rules):
                return entry[1:]

    # Nothing short: the smallest case that exits normally, else the first case at all.
    def size(entry):
        texts = [entry[2], entry[3]]
        known = [t.value for t in texts if t.literal is not None]
        unknown = sum(1 for t in texts if t.literal is None)
        return (unknown, sum(len(v) for v in known), entry[0])

    normal = [e for e in usable if e[1].get("exit", 0) == 0]
    return min(normal or usable, key=size)[1:]
