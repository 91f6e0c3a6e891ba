#!/usr/bin/env python3
"""Stress-tests solvers against their models (solvers/<subsystem>/<solver>/model.py).

Usage:
  stress.py NAME... | --all  [--n N] [--max N] [--mutations N] [--size small|max] [--seed S]
                             [--solver PATH] [--coverage-check] [--limits]
  stress.py --coverage NAME...           list the named limits no case of the table reaches
  stress.py --gen NAME [--size small|max] [--seed S]    print one valid generated instance
  --model PATH and --cases PATH take the model and the case table from elsewhere.

For each solver with a model (tools/suite/model_kit.py describes the model's form):
  answers   N generated instances ("small"; --max more at the limits): the model's validate must
            accept each (else the generator is at fault), and the solver must exit as the model's
            reference says and print its output byte for byte (or as the model's `same` allows),
            and pass the model's `check` where it has one; an eighth more small instances have
            each value redrawn uniformly over its range;
  checker   where the model lists every right answer of small instances (all_answers, or
            bounded_answers: every right answer within a finite region), its check must accept
            each of them and reject the near misses of the solver's answer (and of a few listed
            ones) that are not listed, within the region where there is one;
  limits    every named limit at its minimum, its maximum and one past each, in the first two
            small instances (and the counts of the first at the limits' size): a count comes with
            as many elements as it says, chosen so that the instance is otherwise valid, so that a
            count one past its maximum is refused for that alone (--limits runs only this, as the
            sanitizer build's tests do);
  contract  mutations of generated instances (a value set to each of its limits and one past, a
            token deleted, repeated or replaced by a letter, the input cut short) must be answered
            (exit 0, nothing on standard error) exactly when validate accepts them, and refused
            (exit 2, one `<solver>: ...` line on standard error, nothing on standard output)
            exactly when it does not; streaming solvers keep the answers before the broken
            instance. Where a mutation is valid and the reference answers within half a second,
            the answer is compared too.
The first failure of a solver is shrunk (fewer lines and tokens, smaller values, while it still
fails and, for a wrong answer, stays valid) and printed with the command that reproduces it.
--coverage-check (the test suite's stress tests use it) also fails a solver whose case table
leaves a named limit unreached without the model's UNREACHED saying why.

The solver is taken from --solver, else $STRESS_BIN_DIR/NAME, else build/release/bin/NAME of the
source tree (installed: PREFIX/libexec/solver-suite/NAME). Every instance has its own seed, derived
from --seed (default 1), the solver's name and the instance's number, so a run is reproducible.
Ends with a "N passed, N failed" line (one count per solver); exit status 1 on any failure.
"""
import argparse
import os
import random
import re
import signal
import sys

from suite import layout, model_kit, models, running, tables

TIMEOUT = 10  # seconds a solver may take on one input
REFERENCE_BUDGET = 0.5  # seconds the reference may take on a valid mutation
SHRINK_RUNS = 400  # solver runs a shrink may spend
PROOF_INSTANCES = 60  # small instances on which a model's check is proved complete


# ------------------------------------------------------------------ where things are


def load_model(where, name):
    path = where.get("model") or layout.model_file(name)
    if not os.path.isfile(path):
        raise SystemExit(f"stress: no model for '{name}' ({path})")
    module = models.load(path, f"model_{name}")
    for needed in ("generate", "validate", "reference"):
        if not callable(getattr(module, needed, None)):
            raise SystemExit(f"stress: {path} defines no {needed}()")
    return module


def load_cases(where, name):
    try:
        return tables.read(where.get("case_table") or layout.case_table(name))
    except OSError:
        return {}


def instance_rng(seed, name, kind, number):
    return random.Random(f"{seed}/{name}/{kind}/{number}")


# ------------------------------------------------------------------ running


def run(command, data):
    got = running.run(command, data.encode("latin-1"), TIMEOUT)
    if got.status is None:
        got.out = got.err = b""
    return got


def describe(got):
    if got.status is None:
        return f"no answer within {TIMEOUT} s"
    err = got.err.decode("latin-1").strip()
    return f"exit {got.status}, stdout {shorten(got.out)}" + (
        f", stderr {err[:200]!r}" if err else ""
    )


def shorten(data, limit=300):
    text = data.decode("latin-1") if isinstance(data, bytes) else data
    return repr(text[:limit]) + (f" ... ({len(text)} characters)" if len(text) > limit else "")


class TimeBudget(Exception):
    pass


def timed(function, seconds, *args):
    """function(*args), or raise TimeBudget when it takes longer than seconds."""

    def expire(signum, frame):
        raise TimeBudget()

    old = signal.signal(signal.SIGALRM, expire)
    signal.setitimer(signal.ITIMER_REAL, seconds)
    try:
        return function(*args)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, old)


def expected_of(model, text, budget=None):
    """(output, exit status) that the reference gives, or None when it runs out of its budget."""
    try:
        answer = model.reference(text) if budget is None else timed(model.reference, budget, text)
    except (TimeBudget, MemoryError, RecursionError):
        if budget is None:
            raise
        return None
    if isinstance(answer, tuple):
        return answer[0], answer[1]
    return answer, 0


# ------------------------------------------------------------------ the judgements


class Judge:
    """Holds one solver to its model: each method returns None or what is wrong."""

    def __init__(self, name, model, command, streaming):
        self.name, self.model, self.command, self.streaming = name, model, command, streaming
        self.same = getattr(model, "same", None)
        self.check = getattr(model, "check", None)

    def answer(self, text, reference=True, budget=None):
        """A valid instance: the solver's answer against the reference (and check)."""
        got = run(self.command, text)
        expected = expected_of(self.model, text, budget) if reference else None
        out = got.out.decode("latin-1")
        if expected is not None:
            want_out, want_status = expected
            if got.status != want_status:
                return f"expected exit {want_status}, got {describe(got)}"
            if out != want_out and not (self.same and self.agree(want_out, out, text)):
                return f"wrong answer: expected {shorten(want_out)}, got {shorten(out)}"
        elif got.status not in (0, None) and not self.declared_status(got.status):
            return f"valid input refused: {describe(got)}"
        if got.status is None:
            return describe(got)
        if got.err and not (got.status != 0 and self.declared_status(got.status)):
            # a status the task defines may say why on standard error; an answer may not
            return f"valid input answered with standard error: {describe(got)}"
        if self.check is not None and got.status == 0:
            problem = self.check(text, out)
            if problem:
                return f"answer fails the task's conditions ({problem}): {shorten(out)}"
        return None

    def agree(self, expected, actual, text):
        """The model's `same`, given the input too where it takes a third argument."""
        if self.same.__code__.co_argcount >= 3:
            return self.same(expected, actual, text)
        return self.same(expected, actual)

    def declared_status(self, status):
        return status in getattr(self.model, "EXIT_STATUSES", ())

    def contract(self, text, budget=REFERENCE_BUDGET):
        """Any input: answered exactly when valid, refused exactly when not."""
        reason = self.model.validate(text)
        if reason is None:
            if not getattr(self.model, "quick", lambda text: True)(text):
                return None  # a valid instance the task's own method takes long on
            return self.answer(text, budget=budget)
        got = run(self.command, text)
        if got.status != 2:
            return f"invalid input ({reason}) not refused: {describe(got)}"
        lines = got.err.decode("latin-1").splitlines()
        if len(lines) != 1 or not lines[0].startswith(self.name + ": "):
            return f"refusal without exactly one '{self.name}: ...' line: {describe(got)}"
        if got.out:
            if not self.streaming:
                return f"refusal with standard output: {describe(got)}"
            partial = getattr(self.model, "partial", None)
            if partial is not None and got.out.decode("latin-1") != partial(text):
                return (
                    f"refusal keeps {shorten(got.out)} where the instances before the broken "
                    f"one answer {shorten(partial(text))}"
                )
        return None


# ------------------------------------------------------------------ a checker proved complete


def near_misses(answer, rng, count=40):
    """Outputs near a right answer (token tuples): a token changed, two swapped, one dropped or
    repeated, and random outputs of the same shape (its tokens shuffled, its integers redrawn)."""
    out = []
    n = len(answer)
    ints = [int(t) for t in answer if re.fullmatch(r"[+-]?[0-9]+", t)]
    lo, hi = (min(ints) - 1, max(ints) + 1) if ints else (-1, 1)
    for _ in range(count):
        t = list(answer)
        kind = rng.randrange(6)
        if kind == 0 and n:
            i = rng.randrange(n)
            if re.fullmatch(r"[+-]?[0-9]+", t[i]):
                t[i] = str(int(t[i]) + rng.choice([-1, 1, rng.randint(lo, hi) - int(t[i])]))
            else:
                t[i] = rng.choice(t) if rng.random() < 0.5 else t[i][::-1] + "x"
        elif kind == 1 and n >= 2:
            i, j = rng.sample(range(n), 2)
            t[i], t[j] = t[j], t[i]
        elif kind == 2 and n:
            del t[rng.randrange(n)]
        elif kind == 3 and n:
            i = rng.randrange(n)
            t.insert(i, t[i])
        elif kind == 4:
            rng.shuffle(t)
        else:
            t = [str(rng.randint(lo, hi)) if re.fullmatch(r"[+-]?[0-9]+", x) else x for x in t]
        out.append(tuple(t))
    return out


def prove_check(model, text, solver_output, rng):
    """None when the model's check accepts exactly the right answers that all_answers (or
    bounded_answers, within its region) lists for this instance (each in two layouts), and
    rejects the near misses that are not among them; else what it got wrong. Instances whose
    answers are too many to list prove nothing (None)."""
    within = None
    answers = model.all_answers(text) if hasattr(model, "all_answers") else None
    if answers is None and hasattr(model, "bounded_answers"):
        answers, within = model.bounded_answers(text) or (None, None)
    if answers is None:
        return None
    answers = {tuple(a) for a in answers}
    if within is not None and not callable(within):  # the region listed whole: judge all of it
        region = {tuple(c) for c in within}
        for candidate in sorted(region - answers)[:20000]:
            if model.check(text, " ".join(candidate) + "\n") is None:
                return f"check accepts the wrong answer {shorten(' '.join(candidate))}"
        within = region.__contains__
    solver_answer = tuple(model_kit.tokens(solver_output))
    if (within is None or within(solver_answer)) and solver_answer not in answers:
        return f"the solver's answer {shorten(solver_output)} is not among the listed answers"
    listed = sorted(answers)
    for answer in listed[:200]:
        for layout in (" ".join(answer) + "\n", "\n".join(answer)):
            problem = model.check(text, layout)
            if problem:
                return f"check refuses the right answer {shorten(layout)}: {problem}"
    seeds = [solver_answer] + [rng.choice(listed) for _ in range(3 if listed else 0)]
    for seed in seeds:
        for miss in near_misses(seed, rng):
            if miss in answers or (within is not None and not within(miss)):
                continue
            if model.check(text, " ".join(miss) + "\n") is None:
                return f"check accepts the wrong answer {shorten(' '.join(miss))}"
    return None


# ------------------------------------------------------------------ mutations


def value_spans(model, text):
    """The spans the model's reader records on text (the model's read function, if it has one)."""
    read = getattr(model, "read", None)
    reader = model_kit.Reader(text)
    if read is not None:
        try:
            read(reader)
        except model_kit.Invalid:
            pass
    return reader.spans


def element_groups(text, spans, i):
    """Where spans[i] is a count whose elements follow it (the next count * k values repeat one
    pattern of k names, exactly count times): the spans of each element; else None."""
    try:
        count = int(text[spans[i].start : spans[i].end])
    except ValueError:
        return None
    rest = [s.name for s in spans[i + 1 :]]
    if count < 2 or not rest:  # one element cannot show a pattern
        return None
    for k in range(1, len(rest) // count + 1):
        pattern = rest[:k]
        if spans[i].name in pattern:  # a value among its own "elements" is no count
            break
        if rest[: k * count] == pattern * count and rest[k * count : k * count + k] != pattern:
            return [spans[i + 1 + j * k : i + 1 + (j + 1) * k] for j in range(count)]
    return None


class Counted:
    """A count and its elements in one instance, rebuilt with another number of elements."""

    def __init__(self, text, spans, i, groups):
        self.head = text[: spans[i].start]
        self.gap = text[spans[i].end : groups[0][0].start]  # between the count and its elements
        self.items = [text[g[0].start : g[-1].end] for g in groups]
        self.seps = [text[a[-1].end : b[0].start] for a, b in zip(groups, groups[1:])]
        self.tail = text[groups[-1][-1].end :]
        last = groups[-1]
        # what each token of an element is: (kind, lo, hi)
        self.slots = [(s.kind, s.lo, s.hi) for s in last]

    def text(self, items):
        sep = self.seps[-1] if self.seps else (" " if "\n" not in self.gap else "\n")
        joined = "".join(item + (sep if k + 1 < len(items) else "") for k, item in enumerate(items))
        return f"{self.head}{len(items)}{self.gap}{joined}{self.tail}"

    def next_item(self, last, policy, rng):
        """The element after last by one policy: its numbers one up, the same, one down, or drawn
        at random within their limits; None where last cannot be read so."""
        words = list(re.finditer(r"\S+", last))
        if len(words) != len(self.slots):
            return None
        out = last
        for word, (kind, lo, hi) in reversed(list(zip(words, self.slots))):
            if kind not in ("int", "real"):
                continue
            try:
                v = (int if kind == "int" else float)(word.group())
            except (ValueError, OverflowError):
                return None
            if policy == "random":
                if lo is not None and hi is not None:
                    v = rng.randint(lo, hi) if kind == "int" else rng.uniform(lo, hi)
            else:
                v += {"up": 1, "same": 0, "down": -1}[policy]
            written = str(v) if kind == "int" else f"{v:.10g}"
            out = out[: word.start()] + written + out[word.end() :]
        return out


POLICIES = ("up", "same", "down", "random", "random", "random")


def grow(model, counted, items, wanted, rng, window=False):
    """items extended to wanted elements by one policy throughout (see Counted.next_item), the
    first that keeps the instance valid (with window=True: its last len(items) elements valid, for
    a count past its limit); None where none does."""
    for policy in POLICIES:
        trial = list(items)
        while len(trial) < wanted:
            item = counted.next_item(trial[-1], policy, rng)
            if item is None:
                break
            trial.append(item)
        if (
            len(trial) == wanted
            and model.validate(counted.text(trial[len(trial) - len(items) :] if window else trial))
            is None
        ):
            return trial
    return None


def limit_mutations(model, text, unbounded, rng, counts_only=False):
    """(label, text): every named limit of one valid instance at its minimum, its maximum and one
    past each, the first value of each name only. A count comes with as many elements as it says,
    chosen so that the instance is otherwise valid: a count one past its maximum is refused for
    that alone."""
    out, seen = [], set()
    spans = value_spans(model, text)
    for i, span in enumerate(spans):
        if span.kind != "int" or span.name in seen:
            continue
        seen.add(span.name)
        groups = element_groups(text, spans, i)
        if counts_only and groups is None:
            continue
        counted = Counted(text, spans, i, groups) if groups else None
        for label, bound, step in (("minimum", span.lo, -1), ("maximum", span.hi, 1)):
            if bound is None:
                continue
            if counted and bound >= 0 and (bound - len(counted.items)) <= 2000:
                items = counted.items
                if bound <= len(items):
                    at_bound = items[:bound]
                    past = items[: bound - 1] if bound >= 1 and step < 0 else None
                else:
                    at_bound = grow(model, counted, items, bound, rng)
                    past = None
                if step > 0 and at_bound is not None:
                    past = grow(
                        model, counted, at_bound, bound + 1, rng, window=True
                    ) or at_bound + [at_bound[-1]]
                if at_bound is not None and (past is not None or step < 0 and bound == 0):
                    out.append(
                        (
                            f"{span.name} set to its {label} {bound}, with as many elements",
                            counted.text(at_bound),
                        )
                    )
                    if past is not None:
                        out.append(
                            (
                                f"{span.name} set to one past its {label} {bound + step}, "
                                f"with as many elements",
                                counted.text(past),
                            )
                        )
                    continue
            for value, tag in ((bound, label), (bound + step, f"one past its {label}")):
                if unbounded and abs(value) > 10**6:
                    continue
                out.append(
                    (f"{span.name} set to {tag} {value}", with_value(text, span, str(value)))
                )
    return out


def mutations(model, text, rng, unbounded):
    """(label, text) mutations of one valid instance."""
    out = []
    spans = value_spans(model, text)

    def put(span, value, label):
        out.append((f"{span.name} {label}", text[: span.start] + value + text[span.end :]))

    for span in spans:
        if span.kind == "int":
            for label, bound in (("minimum", span.lo), ("maximum", span.hi)):
                if bound is None:
                    continue
                step = -1 if label == "minimum" else 1
                for value, tag in ((bound, label), (bound + step, f"one past its {label}")):
                    if unbounded and abs(value) > 10**6:
                        continue
                    put(span, str(value), f"set to {tag} {value}")
        elif span.kind in ("word", "line") and span.alphabet:
            letters = span.alphabet
            for length in (span.lo or 0, span.hi):
                if length is not None and length <= 10**6:
                    put(
                        span,
                        "".join(rng.choice(letters) for _ in range(length)),
                        f"of length {length}",
                    )
            if span.hi is not None and span.hi < 10**6:
                put(span, "".join(rng.choice(letters) for _ in range(span.hi + 1)), "one too long")
            outside = next((c for c in "a0A#~-z9Z." if c not in letters), None)
            if outside and text[span.start : span.end]:
                at = rng.randrange(span.start, span.end)
                out.append((f"{span.name} with {outside!r}", text[:at] + outside + text[at + 1 :]))
    tokens = [m.span() for m in re.finditer(r"\S+", text)]
    if tokens:
        for _ in range(3):
            a, b = rng.choice(tokens)
            out.append(("a token deleted", text[:a] + text[b:]))
            a, b = rng.choice(tokens)
            out.append(("a token repeated", text[:b] + " " + text[a:b] + text[b:]))
            a, b = rng.choice(tokens)
            out.append(("a token replaced by a letter", text[:a] + "x" + text[b:]))
        for _ in range(2):
            out.append(("input cut short", text[: rng.randrange(len(text))]))
        a, b = tokens[-1]
        out.append(("last token cut off", text[:a]))
    return out


def with_value(text, span, value):
    return text[: span.start] + value + text[span.end :]


def uniform_variant(model, text, rng, cap=None):
    """text with each bounded integer redrawn uniformly over its range (within -cap..cap where the
    task's work grows without bound with a value), one at a time, where the instance stays valid
    (a count cannot change without its elements, so it keeps its value)."""
    count = len(value_spans(model, text))
    for index in rng.sample(range(count), min(count, 60)):
        spans = value_spans(model, text)
        if index >= len(spans):
            continue
        span = spans[index]
        if span.kind != "int" or span.lo is None or span.hi is None:
            continue
        lo, hi = (span.lo, span.hi) if cap is None else (max(span.lo, -cap), min(span.hi, cap))
        if lo > hi:
            continue
        candidate = with_value(text, span, str(rng.randint(lo, hi)))
        if model.validate(candidate) is None:
            text = candidate
    return text


def limit_pass(model, small, large, unbounded, rng):
    """The limit mutations of the small instances, and of the counts of the large ones."""
    seen, out = set(), []
    for text, counts_only in [(t, False) for t in small] + [(t, True) for t in large]:
        for label, changed in limit_mutations(model, text, unbounded, rng, counts_only):
            if changed not in seen:
                seen.add(changed)
                out.append((label, changed))
    return out


# ------------------------------------------------------------------ shrinking


def shrink_candidates(text):
    """Smaller variants of text, most promising first."""
    tidy = "".join(" ".join(line.split()) + "\n" for line in text.splitlines())
    if len(tidy) <= len(text):
        yield tidy  # blanks and line ends made plain
    lines = text.split("\n")
    for i in range(len(lines)):
        if len(lines) > 1:
            yield "\n".join(lines[:i] + lines[i + 1 :])
    tokens = list(re.finditer(r"\S+", text))
    numbers = [m for m in tokens if re.fullmatch(r"[+-]?\d+", m.group())]
    for m in reversed(tokens):
        cut = text[: m.start()] + text[m.end() :]
        yield cut
        # an element deleted together with its count lowered by one
        for count in numbers:
            if count.start() < m.start() and int(count.group()) > 0:
                yield cut[: count.start()] + str(int(count.group()) - 1) + cut[count.end() :]
    for m in numbers:
        v = int(m.group())
        for smaller in sorted({0, 1, -1, v // 2, v - 1 if v > 0 else v + 1, v // 10}, key=abs):
            if abs(smaller) < abs(v):
                yield text[: m.start()] + str(smaller) + text[m.end() :]
    for m in tokens:
        w = m.group()
        if len(w) > 1 and not re.fullmatch(r"[+-]?\d+", w):
            yield text[: m.start()] + w[: len(w) // 2] + text[m.end() :]
            yield text[: m.start()] + w[1:] + text[m.end() :]


def shrink(text, still_fails):
    """The smallest variant of text on which still_fails holds, within SHRINK_RUNS tries."""
    tries = 0
    seen = {text}
    improved = True
    while improved and tries < SHRINK_RUNS:
        improved = False
        for candidate in shrink_candidates(text):
            if len(candidate) > len(text) or candidate in seen:
                continue
            seen.add(candidate)
            tries += 1
            if still_fails(candidate):
                text, improved = candidate, True
                break
            if tries >= SHRINK_RUNS:
                break
    return text


# ------------------------------------------------------------------ coverage


def coverage(model, cases):
    """[(name, 'min'|'max')] of named limits that no valid case of the table reaches."""
    read = getattr(model, "read", None)
    if read is None:
        return None
    reach = {}
    for _, _, text in tables.inputs(cases.get("case", [])):
        reader = model_kit.Reader(text)
        try:
            read(reader)
        except model_kit.Invalid:
            continue
        for value_name, seen in reader.reach.items():
            total = reach.setdefault(
                value_name, {"min": False, "max": False, "has_min": False, "has_max": False}
            )
            for key in total:
                total[key] |= seen[key]
    return [
        (value_name, end)
        for value_name, seen in reach.items()
        for end in ("min", "max")
        if seen["has_" + end] and not seen[end]
    ]


def unexplained(model, missing):
    reasons = getattr(model, "UNREACHED", {})
    return [
        (value_name, end) for value_name, end in missing if f"{value_name} {end}" not in reasons
    ]


# ------------------------------------------------------------------ one solver


def stress_one(name, where, args):
    """Runs the whole check on one solver; returns a list of failure reports (at most one)."""
    model = load_model(where, name)
    table = load_cases(where, name)
    options = table.get("robustness", {})
    streaming, unbounded = bool(options.get("streaming")), "unbounded" in options
    binary = args.solver or os.path.join(os.environ.get("STRESS_BIN_DIR") or layout.BIN, name)
    if not os.access(binary, os.X_OK):
        return [f"{name}: no solver binary at {binary}"]
    judge = Judge(name, model, [binary], streaming)
    reproduce = f"tools/stress.py {name} --seed {args.seed}"

    def report(kind, text, problem, still_fails):
        if "no answer within" in problem:  # every try at shrinking a hang would take the time limit
            return f"{name}: {kind}: {problem}\n  input: {shorten(text, 2000)}\n  reproduce: {reproduce}"
        small = shrink(text, still_fails)
        again = still_fails(small) or problem
        return (
            f"{name}: {kind}: {again}\n  input ({len(small)} characters, shrunk from "
            f"{len(text)}): {shorten(small, 2000)}\n  reproduce: {reproduce}"
        )

    if args.coverage_check:
        missing = coverage(model, table)
        if missing is None:
            return [f"{name}: the model has no read(r) function to measure coverage with"]
        left = unexplained(model, missing)
        if left:
            return [
                f"{name}: no case reaches "
                + ", ".join(f"{v} {e}" for v, e in left)
                + " (add a case, or say why in the model's UNREACHED)"
            ]

    plan = []
    if args.size in (None, "small"):
        # an eighth more with each value redrawn uniformly over its range, besides the
        # generator's draws that lean on the edges
        plan += [("small", i) for i in range(args.n)] + [("uniform", i) for i in range(args.n // 8)]
    if args.size in (None, "max"):
        plan += [("max", i) for i in range(args.max)]
    instances, maxed = [], []
    for size, number in plan:
        rng = instance_rng(args.seed, name, size, number)
        if size == "uniform":
            text = uniform_variant(
                model, model.generate(rng, "small"), rng, 10**6 if unbounded else None
            )
            if not getattr(model, "quick", lambda text: True)(text):
                continue
        else:
            text = model.generate(rng, size)
        reason = model.validate(text)
        if reason is not None:
            return [
                f"{name}: the generator made an invalid {size} instance #{number} ({reason}): "
                f"{shorten(text, 2000)}"
            ]
        if args.limits:  # the answers are the release build's to check: only the limits here
            (maxed if size == "max" else instances).append(text)
            continue
        use_reference = size != "max" or getattr(model, "MAX_REFERENCE", True)
        # a uniform draw may take the reference far from the small sizes: it has a time budget
        budget = REFERENCE_BUDGET if size == "uniform" else None
        problem = judge.answer(text, reference=use_reference, budget=budget)
        if (
            not problem
            and size == "small"
            and judge.check
            and (hasattr(model, "all_answers") or hasattr(model, "bounded_answers"))
            and number < PROOF_INSTANCES
        ):
            proved = prove_check(
                model,
                text,
                run(judge.command, text).out.decode("latin-1"),
                instance_rng(args.seed, name, "proof", number),
            )
            if proved:
                return [
                    f"{name}: the model's check is not complete on small instance #{number}: "
                    f"{proved}\n  input: {shorten(text, 2000)}"
                ]
        if problem:

            def still_wrong(candidate):
                return model.validate(candidate) is None and judge.answer(
                    candidate, use_reference, REFERENCE_BUDGET * 4
                )

            return [report(f"{size} instance #{number}", text, problem, still_wrong)]
        (maxed if size == "max" else instances).append(text)

    def contract_failure(kind, text):
        """The report of text's contract failure, shrunk while it keeps its validity; else None."""
        problem = judge.contract(text)
        if not problem:
            return None
        valid = model.validate(text) is None

        def still_fails(candidate):
            if len(text) >= 10**5 or (model.validate(candidate) is None) != valid:
                return None  # a huge instance is reported as it is
            return judge.contract(candidate)

        return report(kind, text, problem, still_fails)

    # Every named limit at its minimum, its maximum and one past each, on the first small
    # instances and the first one at the limits' size: each such mutation is tried.
    for label, text in limit_pass(
        model, instances[:2], maxed[:1], unbounded, instance_rng(args.seed, name, "limits", 0)
    ):
        failure = contract_failure(f"limit ({label})", text)
        if failure:
            return [failure]
    if args.limits:
        return []

    rng = instance_rng(args.seed, name, "mutation", 0)
    pool = []
    for text in instances[: max(1, args.mutations // 4)]:
        pool += mutations(model, text, rng, unbounded)
    rng.shuffle(pool)
    for label, text in pool[: args.mutations]:
        failure = contract_failure(f"mutation ({label})", text)
        if failure:
            return [failure]
    return []


# ------------------------------------------------------------------ the front end's commands


def gen(where, name, size, seed):
    model = load_model(where, name)
    rng = random.Random(seed) if seed is not None else random.Random()
    sys.stdout.write(model.generate(rng, size or "small"))
    return 0


def main():
    global TIMEOUT
    argv = sys.argv[1:]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--n", type=int, default=200, help="small instances (default 200)")
    parser.add_argument("--max", type=int, default=3, help="instances at the limits (default 3)")
    parser.add_argument("--mutations", type=int, default=200, help="mutations (default 200)")
    parser.add_argument("--size", choices=("small", "max"))
    parser.add_argument(
        "--timeout",
        type=float,
        default=TIMEOUT,
        help=f"seconds a solver may take on one input (default {TIMEOUT})",
    )
    parser.add_argument("--seed", help="default 1 (--gen: a fresh random instance each time)")
    parser.add_argument("--solver")
    parser.add_argument("--model", help="the model's file, instead of the solver's model.py")
    parser.add_argument("--cases", help="the case table, instead of the solver's cases.toml")
    parser.add_argument("--coverage", action="store_true")
    parser.add_argument("--coverage-check", action="store_true")
    parser.add_argument(
        "--limits",
        action="store_true",
        help="only every named limit at its ends and one past them, on two small "
        "instances and one at the limits' size (the sanitizer build's test)",
    )
    parser.add_argument("--gen", action="store_true")
    args = parser.parse_args(argv)
    TIMEOUT = args.timeout
    if args.limits:
        args.n, args.max, args.coverage_check = 2, 1, False
    where = {"model": args.model, "case_table": args.cases}
    if args.seed is None and not args.gen:
        args.seed = "1"
    names = layout.modelled() if args.all else args.names
    if not names:
        parser.error("name a solver, or --all")

    if args.gen:
        return gen(where, names[0], args.size, args.seed)
    if args.coverage:
        status = 0
        for name in names:
            model = load_model(where, name)
            missing = coverage(model, load_cases(where, name))
            if missing is None:
                print(f"{name}: the model has no read(r) function")
                status = 1
                continue
            explained = getattr(model, "UNREACHED", {})
            for value_name, end in missing:
                why = explained.get(f"{value_name} {end}")
                print(f"{name}: {value_name} {end} not reached" + (f" ({why})" if why else ""))
                status |= why is None
            if not missing:
                print(f"{name}: every named limit reached")
        return status

    passed = failed = 0
    for name in names:
        failures = stress_one(name, where, args)
        for failure in failures:
            print("FAIL " + failure)
        failed += bool(failures)
        passed += not failures
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
