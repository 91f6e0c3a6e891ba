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

  check(text, output)  None when output is a right answer by the task's meaning (a construction
                       that meets its conditions), else the reason; run beside reference.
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
REAL = re.compile(r"[+-]?(?:(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?|inf(?:inity)?|nan)",
                  re.IGNORECASE)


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
        self.spans = []   # every value read, in order
        self.reach = {}   # name -> {"min": reached?, "max": reached?} for named limits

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
        rest = self.text[self.pos:]
        return rest.strip(WHITE) == ""

    def end(self):
        """The instance is complete; anything after it is ignored, as the solvers ignore it."""
        return None

    def _record(self, name, value, lo, hi):
        seen = self.reach.setdefault(name, {"min": False, "max": False,
                                            "has_min": False, "has_max": False})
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
        if value != value or (lo is not None and not value >= lo) or (hi is not None and not value <= hi):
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
        token = self.text[start:self.pos]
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
        if abs(Fraction(e) - Fraction(a)) > Fraction(1, 10 ** decimals):
            return False
    return True


def fmt_fixed(value, decimals):
    """An exact rational (or int) printed as "%.<decimals>f" prints the double nearest to it."""
    return f"{float(value):.{decimals}f}"
