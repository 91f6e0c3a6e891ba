"""The shared kit for solver models (solvers/<subsystem>/<solver>/model.py).

A model tells a solver's task a second time, as plainly as possible, so that tools/stress.py can
hold the solver to it. A model module defines:

  generate(rng, size)  one valid instance as its exact input text; rng is a random.Random, size is
                       "small" (small enough for reference, leaning on the edges: values at their
                       minimum and maximum, equal and repeated values, degenerate shapes) or "max"
                       (at the stated limits). Deterministic for a given rng.
  validate(text)       None for valid input, else a short reason: a strict reading of the valid
                       input, usually `return Reader.check(text, read)` with a `read(r)` function.
  reference(text)      the exact expected standard output of a valid instance, as a str, or a pair
                       (output, exit status) where the task defines a non-zero status.

and, where they apply:

  check(text, output)  for a task with more than one right answer (any permutation, any
                       arrangement, any point of a region): None exactly when output is a right
                       answer to text by the task's meaning, else the reason. It reads the output's
                       tokens (`tokens(output)`: white space is free), checks every condition the
                       task states, and where the task asks for a best answer (fewest, largest,
                       lexicographically smallest ...) compares the answer's value with the
                       optimum. `solve check` takes its word alone; the stress test of the suite's
                       own solver runs it beside the byte comparison with reference.
  all_answers(text)    for such a task, every right answer to a small instance, as a set of token
                       tuples, or None where there are too many to list. The stress test proves
                       check complete with it: each listed answer is accepted, and the solver's
                       answer with a token changed, two swapped, one dropped or repeated, and
                       random outputs of its shape are rejected unless they are listed.
  bounded_answers(text)  for such a task whose right answers are endless or far too many to list
                       (values the task does not bound, letters free to go anywhere): a pair
                       (answers, within) where within(tokens) says whether a candidate lies in a
                       finite region (every value at most some bound, the free letters in a fixed
                       order ...) and answers is every right answer in that region, listed by
                       brute force over the region from the task's meaning. The stress test proves
                       check on it as on all_answers, judging only candidates in the region. Where
                       within is a collection of token tuples instead (the region listed whole),
                       check is run on every candidate in it.
  test_model.py        beside the model, where check cannot be proved by those two alone (it
                       judges what no small instance reaches): a script, run as the release
                       preset's test model_<solver>, that holds check to the task's meaning
                       some other way, exiting 0 when it does.
  tolerance(text, token)  the absolute difference allowed from the printed real `token` of the
                       answer where the task's own arithmetic is looser than the default, one unit
                       of the token's last printed decimal; the reason stands beside it.
  COMPARE = "lines"    the answer's blanks are part of it (a drawing): `solve check` compares it
                       line by line, each line's trailing blanks and the final newline free,
                       instead of token by token.
  small_space()        every valid input of the smallest sizes, as an iterable of input texts (a
                       few thousand at most): short strings over the task's alphabet, tiny boards,
                       small arrays of small values. Where an instance is a few bounded integers,
                       the kit lists them itself from the named limits (`space_of_limits`).
  quick(text)          False for a valid instance on which the task's own method takes long
                       (a walk that grows with the values): the instances the kit builds from
                       generated ones (values at their limits, uniform draws) are kept only where
                       it holds. Without it, every such instance is kept.
  EXIT_STATUSES = (3,)  statuses other than 0 that the task gives on valid input; reference then
                       returns (output, status), and standard error may say why.
  same(expected, actual[, text])  how two outputs are compared when byte equality is too strict
                       (a last printed digit that may legitimately differ: see within_last_digit);
                       with a third parameter it is also given the input, for a tolerance that
                       depends on the instance.
  partial(text)        streaming solvers: for input whose instance k is broken, the answers to the
                       instances before k (they stay on standard output when the solver refuses).
  MAX_REFERENCE = False  reference is too slow at the limits: "max" instances are checked by
                       validate, the solver's exit status and check() only.
  UNREACHED = {"n max": "why"}  named limits that no case of the table can reach, with the reason.

Reading follows the solvers' formatted input: white space (blank, tab, newline, vertical tab,
form feed, carriage return) is skipped before a number or a word; a number is read as "%lld" or
"%d" read it (an optional sign and digits, stopping at the first other character, so "1.5"
reads 1 and leaves ".5" to make the next value unreadable); text after a complete instance is
ignored. Every named value read with limits is recorded: its span in the text (for mutations)
and whether its minimum or maximum was reached (for the coverage report).
"""
import re
from fractions import Fraction

WHITE = " \t\n\v\f\r"
INTEGER = re.compile(r"[+-]?[0-9]+")
# The decimal and special forms strtod accepts (hexadecimal floats are not used by any input).
REAL = re.compile(
    r"[+-]?(?:(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?|inf(?:inity)?|nan)", re.IGNORECASE
)


class Invalid(Exception):
    """The input is not valid; the message says why."""


class Span:
    """One value as it stands in the text, with the limits it was read against."""

    __slots__ = ("name", "start", "end", "kind", "lo", "hi", "alphabet")

    def __init__(self, name, start, end, kind, lo=None, hi=None, alphabet=None):
        self.name, self.start, self.end, self.kind = name, start, end, kind
        self.lo, self.hi, self.alphabet = lo, hi, alphabet


class Reader:
    """Reads one input text strictly, value by value, raising Invalid at the first fault."""

    def __init__(self, text):
        if isinstance(text, bytes):
            text = text.decode("latin-1")
        self.text = text
        self.pos = 0
        self.spans = []  # every value read, in order
        self.reach = {}  # name -> {"min": reached?, "max": reached?} for named limits

    # -------------------------------------------------------------- the validator's frame
    @staticmethod
    def check(text, read):
        """None when read(Reader(text)) reads text without fault, else the reason."""
        try:
            read(Reader(text))
        except Invalid as err:
            return str(err) or "invalid input"
        return None

    def fail(self, reason):
        raise Invalid(reason)

    def require(self, condition, reason):
        if not condition:
            raise Invalid(reason)

    # -------------------------------------------------------------- positions
    def skip_white(self):
        while self.pos < len(self.text) and self.text[self.pos] in WHITE:
            self.pos += 1

    def at_end(self):
        """Whether only white space is left (a streaming solver's loop ends here)."""
        rest = self.text[self.pos :]
        return rest.strip(WHITE) == ""

    def end(self):
        """The instance is complete; anything after it is ignored, as the solvers ignore it."""
        return None

    def _record(self, name, value, lo, hi):
        seen = self.reach.setdefault(
            name, {"min": False, "max": False, "has_min": False, "has_max": False}
        )
        if lo is not None:
            seen["has_min"] = True
            seen["min"] |= value == lo
        if hi is not None:
            seen["has_max"] = True
            seen["max"] |= value == hi

    # -------------------------------------------------------------- values
    def int(self, name, lo=None, hi=None):
        """An integer as "%lld" reads it, inside lo..hi (either may be None: no limit)."""
        self.skip_white()
        if self.pos >= len(self.text):
            raise Invalid(f"{name}: missing")
        m = INTEGER.match(self.text, self.pos)
        if not m:
            raise Invalid(f"{name}: not an integer")
        value = int(m.group())
        self.spans.append(Span(name, m.start(), m.end(), "int", lo, hi))
        self.pos = m.end()
        if not -(1 << 63) <= value < (1 << 63):
            raise Invalid(f"{name} = {m.group()} is beyond 64 bits")
        if (lo is not None and value < lo) or (hi is not None and value > hi):
            raise Invalid(f"{name} = {value} is outside {lo}..{hi}")
        self._record(name, value, lo, hi)
        return value

    def real(self, name, lo=None, hi=None, exact=False):
        """A real as "%lf" reads it, inside lo..hi (NaN is outside every range). Returns a float,
        or with exact=True the Fraction of the decimal text as written."""
        self.skip_white()
        if self.pos >= len(self.text):
            raise Invalid(f"{name}: missing")
        m = REAL.match(self.text, self.pos)
        if not m:
            raise Invalid(f"{name}: not a number")
        token = m.group()
        value = float(token)
        self.spans.append(Span(name, m.start(), m.end(), "real", lo, hi))
        self.pos = m.end()
        if (
            value != value
            or (lo is not None and not value >= lo)
            or (hi is not None and not value <= hi)
        ):
            raise Invalid(f"{name} = {token} is outside {lo}..{hi}")
        self._record(name, value, lo, hi)
        if exact:
            return Fraction(token) if value not in (float("inf"), float("-inf")) else value
        return value

    def word(self, name, alphabet=None, min_len=1, max_len=None):
        """A run of non-white characters as "%s" reads it, of min_len..max_len characters each in
        alphabet (a string of the allowed characters; None: any)."""
        self.skip_white()
        start = self.pos
        while self.pos < len(self.text) and self.text[self.pos] not in WHITE:
            self.pos += 1
        token = self.text[start : self.pos]
        if not token:
            raise Invalid(f"{name}: missing")
        self.spans.append(Span(name, start, self.pos, "word", min_len, max_len, alphabet))
        self._check_string(name, token, alphabet, min_len, max_len)
        return token

    def char(self, name, allowed=None, skip=True):
        """One character: after white space as " %c" reads it (skip=True), or the very next one as
        "%c" does."""
        if skip:
            self.skip_white()
        if self.pos >= len(self.text):
            raise Invalid(f"{name}: missing")
        c = self.text[self.pos]
        self.spans.append(Span(name, self.pos, self.pos + 1, "char", alphabet=allowed))
        self.pos += 1
        if allowed is not None and c not in allowed:
            raise Invalid(f"{name} = {c!r} is not one of {allowed!r}")
        return c

    def line(self, name, alphabet=None, min_len=0, max_len=None, required=True):
        """The rest of the current line, without its newline (as fgets gives it, newline cut off).
        A carriage return before the newline is kept as a character of the line."""
        if self.pos >= len(self.text):
            if required:
                raise Invalid(f"{name}: missing")
            return None
        start = self.pos
        nl = self.text.find("\n", start)
        stop = len(self.text) if nl < 0 else nl
        token = self.text[start:stop]
        self.pos = stop if nl < 0 else nl + 1
        self.spans.append(Span(name, start, stop, "line", min_len, max_len, alphabet))
        self._check_string(name, token, alphabet, min_len, max_len)
        return token

    def _check_string(self, name, token, alphabet, min_len, max_len):
        if len(token) < (min_len or 0) or (max_len is not None and len(token) > max_len):
            raise Invalid(f"{name}: length {len(token)} is outside {min_len}..{max_len}")
        if alphabet is not None:
            bad = next((c for c in token if c not in alphabet), None)
            if bad is not None:
                raise Invalid(f"{name}: character {bad!r} is not allowed")
        self._record(name + " length", len(token), min_len, max_len)


def within_last_digit(expected, actual):
    """Whether two outputs agree but for numbers that differ by at most one unit in their last
    printed digit (same layout, same number of decimals)."""
    num = re.compile(r"-?\d+(?:\.\d+)?")
    e_parts, a_parts = num.split(expected), num.split(actual)
    if e_parts != a_parts:
        return False
    for e, a in zip(num.findall(expected), num.findall(actual)):
        if e == a:
            continue
        decimals = len(e.split(".")[1]) if "." in e else 0
        if decimals != (len(a.split(".")[1]) if "." in a else 0):
            return False
        if abs(Fraction(e) - Fraction(a)) > Fraction(1, 10**decimals):
            return False
    return True


def fmt_fixed(value, decimals):
    """An exact rational (or int) printed as "%.<decimals>f" prints the double nearest to it."""
    return f"{float(value):.{decimals}f}"


# ------------------------------------------------------------------ answers compared by meaning

NUMBER = re.compile(r"[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?")


def tokens(output):
    """The answer's tokens: what is left when white space is free."""
    if isinstance(output, bytes):
        output = output.decode("latin-1")
    return output.split()


def last_decimal(token):
    """One unit of the last printed decimal of a real as printed ("2.50" -> 1/100, "1.5e-07" ->
    1/10^8), or None when the token is not a real with a decimal point or exponent."""
    if not NUMBER.fullmatch(token) or not any(c in token for c in ".eE"):
        return None
    mantissa, _, exponent = token.lower().partition("e")
    decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
    return Fraction(1, 10**decimals) * Fraction(10) ** int(exponent or 0)


def token_difference(expected, actual, allowance=None):
    """None when the actual token says what the expected one does, else why not. Words, letters and
    case are compared exactly; a real printed with d decimals matches any number within one unit
    of its d-th decimal (or within allowance, where the task's arithmetic is looser): more
    decimals, or fewer, are fine."""
    if expected == actual:
        return None
    unit = last_decimal(expected)
    if unit is None:
        return "differs"
    if not NUMBER.fullmatch(actual):
        return "is not a number"
    allowed = max(unit, Fraction(allowance) if allowance is not None else 0)
    if abs(Fraction(actual) - Fraction(expected)) > allowed:
        return (
            f"is off by more than one unit of its last decimal ({float(allowed):g})"
            if allowed == unit
            else f"is off by more than the task allows ({float(allowed):g})"
        )
    return None


def compare(expected, actual, model=None, text=None):
    """None when actual gives the answer expected gives, by meaning: token by token (or line by line
    where the model's COMPARE says "lines"), reals within their last decimal or the model's
    tolerance. Else (index of the first differing token or line, what differs)."""
    if getattr(model, "COMPARE", None) == "lines":
        want = [line.rstrip(WHITE) for line in expected.rstrip(WHITE).split("\n")]
        got = [line.rstrip(WHITE) for line in actual.rstrip(WHITE).split("\n")]
        for i in range(max(len(want), len(got))):
            if i >= len(got):
                return i, "line missing"
            if i >= len(want):
                return i, "line too many"
            if want[i] != got[i]:
                return i, "line differs"
        return None
    tolerance = getattr(model, "tolerance", None)
    want, got = tokens(expected), tokens(actual)
    for i in range(max(len(want), len(got))):
        if i >= len(got):
            return i, "missing"
        if i >= len(want):
            return i, "one too many"
        allowance = tolerance(text, want[i]) if tolerance and last_decimal(want[i]) else None
        why = token_difference(want[i], got[i], allowance)
        if why:
            return i, why
    return None


# ------------------------------------------------------------------ small input spaces


def space_of_limits(model, samples, cap):
    """Every valid input of a task whose instance is a few bounded integers in a fixed layout, built
    from generated instances (samples: input texts) and the limits their values are read with:
    each value runs over the widest range any sample names for it, and validate keeps the valid
    combinations. None where the layout is not that (a count, a word, a real, an unbounded value,
    layouts that differ between samples) or the combinations exceed cap. Returns (names, texts)."""
    read = getattr(model, "read", None)
    if read is None or not samples:
        return None
    layout, ranges = None, {}
    for text in samples:
        reader = Reader(text)
        try:
            read(reader)
        except Invalid:
            return None
        spans = reader.spans
        names = tuple(s.name for s in spans)
        if layout is None:
            layout, template = names, (text, spans)
        if names != layout or len(tokens(text)) != len(spans) or len(set(names)) != len(names):
            return None
        for s in spans:
            if s.kind != "int" or s.lo is None or s.hi is None:
                return None
            lo, hi = ranges.get(s.name, (s.lo, s.hi))
            ranges[s.name] = (min(lo, s.lo), max(hi, s.hi))
    total = 1
    for lo, hi in ranges.values():
        total *= hi - lo + 1
        if total > cap:
            return None
    import itertools

    text, spans = template
    out = []
    for values in itertools.product(*(range(ranges[n][0], ranges[n][1] + 1) for n in layout)):
        candidate = text
        for s, v in sorted(zip(spans, values), key=lambda sv: -sv[0].start):
            candidate = candidate[: s.start] + str(v) + candidate[s.end :]
        if model.validate(candidate) is None:
            out.append(candidate)
    return list(layout), out
