#!/usr/bin/env python3
"""Checks anyone's program against a solver by the task's meaning: what `solve check` runs.

Usage:
  check.py NAME [options] -- COMMAND...   run COMMAND on the solver's instances and compare
  check.py NAME --answer INPUT OUTPUT     check one answer you already have
  check.py NAME --set DIR                 write the instances, with the solver's answers, to DIR
Options:
  --exact           compare byte for byte with the suite's answer instead of by meaning
  --json            print the result as one JSON object (for scripts)
  --seed S          the instances' seed (default 1): the same seed gives the same instances
  --time-limit S    seconds your program may take on one instance (default: the larger of 2 s and
                    20 times the solver's time on it)
  --quick           a few instances of each origin instead of the full run
  --n N             random instances (default 200)
  --jobs N          instances run at once (default: one per core)
  --solver PATH, --model PATH, --cases PATH   take the solver, model or case table from elsewhere

The instances, in this order, each labelled with where it comes from: the case table's valid
inputs; the whole small input space (the model's small_space(), or every combination of a few
bounded integers, up to 2,000 inputs); every named limit at its minimum, its maximum and one
value inside, the rest of the instance generated; random instances, half as the model's generator
draws them (leaning on the edges) and half with every value redrawn uniformly over its range; and
a few at the limits' size, run one at a time and timed against the solver.

An answer is compared by meaning (tools/suite/model_kit.py `compare`): token by token, white space
free; words exactly; a real the suite prints with d decimals matches any number within one unit
of its d-th decimal (or the model's tolerance); where the task has more than one right answer,
the model's check decides. The first failing instance is shrunk to the smallest that still fails
and told in plain words: wrong answer, crashed, did not finish in time, refused a valid input.
Exit status: 0 every instance agrees, 1 a difference, 64 misuse, 69 the command cannot run.
"""
import argparse
import concurrent.futures
import itertools
import json
import os
import shutil
import signal
import sys
import time

import stress  # beside this file, in the source tree and installed alike
from suite import layout, model_kit, running, tables

EX_DIFFERENCE, EX_USAGE, EX_UNAVAILABLE = 1, 64, 69
SPACE = 2000  # inputs of the small space run at most
SOLVER_LIMIT = 10.0  # seconds the suite's own solver may take on a small instance (else it
# is left out: a few tasks' methods walk for long at extreme values)
MAX_SOLVER_LIMIT = 120.0  # ... and on one at the limits' size
PROGRAM_LIMIT = 60.0  # the default time limit for your program is at most this
SHRINK_SECONDS = 20.0  # time a shrink may spend
ORIGINS = {
    "case": "from the case table",
    "space": "the whole small space",
    "limits": "at the limits",
    "random": "random",
    "max": "at the limits' size",
}
BUDGETS = {
    "full": {"cases": None, "space": SPACE, "limit_samples": 3, "random": 200, "max": 3},
    "quick": {"cases": 5, "space": 12, "limit_samples": 1, "random": 8, "max": 1},
}


class Unavailable(Exception):
    """The command cannot be run at all."""


class Instance:
    __slots__ = ("origin", "covers", "text", "size")

    def __init__(self, origin, covers, text, size="small"):
        self.origin, self.covers, self.text, self.size = origin, covers, text, size


# ------------------------------------------------------------------ instances


def case_inputs(model, table, limit):
    """The valid inputs of the case table, in its order (the catalogue's example comes first): those
    it expects answered, which its own tests hold valid (so large ones are not read again here)."""
    out = []
    declared = (0,) + tuple(getattr(model, "EXIT_STATUSES", ()))
    for _, case, text in tables.inputs(
        table.get("case", []), keep=lambda case: case.get("exit", 0) in declared
    ):
        out.append(Instance("case", str(case.get("name", "")), text))
    return out[:limit] if limit is not None else out


def space_inputs(name, model, seed, cap):
    """The whole small space (or a sample of cap of it, where it is larger), and what it is."""
    rng = stress.instance_rng(seed, name, "space", 0)
    if hasattr(model, "small_space"):
        listed = list(itertools.islice(model.small_space(), 50 * SPACE))
        what = f"the small space of {len(listed)} inputs"
    else:
        samples = [
            model.generate(stress.instance_rng(seed, name, "sample", i), "small") for i in range(8)
        ]
        found = model_kit.space_of_limits(model, samples, SPACE)
        if found is None:
            return [], None
        names, listed = found
        what = "the whole space of " + (
            names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]
        )
    if len(listed) > cap:
        keep = sorted(rng.sample(range(len(listed)), cap))
        listed = [listed[i] for i in keep]
        what = f"{cap} inputs of " + what.replace("the whole space", "the space")
    return [Instance("space", what, text) for text in listed], what


def unbounded(table):
    """Where the task's work grows without bound with a value (the case table says so), the
    values the kit sets stay within -10^6..10^6."""
    return 10**6 if "unbounded" in table.get("robustness", {}) else None


def limit_inputs(name, model, seed, samples, cap=None):
    """Every named limit at its minimum, its maximum and one value inside, in generated instances;
    a variant that validate refuses (a count whose elements no longer match) is left out."""
    out = []
    for number in range(samples):
        rng = stress.instance_rng(seed, name, "limits", number)
        text = model.generate(rng, "small")
        for span in stress.value_spans(model, text):
            if span.kind == "int" and span.lo is not None and span.hi is not None:
                inside = (
                    (span.lo, span.hi) if cap is None else (max(span.lo, -cap), min(span.hi, cap))
                )
                tries = [(span.lo, "its minimum"), (span.hi, "its maximum")] + (
                    [(rng.randint(*inside), "inside")] if inside[0] <= inside[1] else []
                )
                for value, where in tries:
                    if cap is not None and abs(value) > cap:
                        continue
                    out.append(
                        Instance(
                            "limits",
                            f"{span.name} = {value} ({where})",
                            stress.with_value(text, span, str(value)),
                        )
                    )
            elif (
                span.kind in ("word", "line")
                and span.alphabet
                and span.hi is not None
                and span.hi <= 10**6
            ):
                for length in sorted({span.lo or 0, span.hi}):
                    word = "".join(rng.choice(span.alphabet) for _ in range(length))
                    out.append(
                        Instance(
                            "limits",
                            f"{span.name} of length {length}",
                            stress.with_value(text, span, word),
                        )
                    )
    quick = getattr(model, "quick", lambda text: True)
    return [i for i in out if model.validate(i.text) is None and quick(i.text)]


def random_inputs(name, model, seed, count, cap=None):
    out = []
    for number in range(count):
        rng = stress.instance_rng(seed, name, "small", number)
        text = model.generate(rng, "small")
        drawn = stress.uniform_variant(model, text, rng, cap) if number % 2 else text
        if drawn != text and getattr(model, "quick", lambda text: True)(drawn):
            out.append(Instance("random", "values drawn uniformly over their ranges", drawn))
        else:
            out.append(Instance("random", "the generator's draw", text))
    return out


def max_inputs(name, model, seed, count):
    return [
        Instance(
            "max",
            "an instance at the limits' size",
            model.generate(stress.instance_rng(seed, name, "max", number), "max"),
            "max",
        )
        for number in range(count)
    ]


def plan(name, model, table, seed, budget):
    """The instances of a run, in order, without repeats; and the small space's description."""
    space, what = space_inputs(name, model, seed, budget["space"])
    groups = [
        case_inputs(model, table, budget["cases"]),
        space,
        limit_inputs(name, model, seed, budget["limit_samples"], unbounded(table)),
        random_inputs(name, model, seed, budget["random"], unbounded(table)),
        max_inputs(name, model, seed, budget["max"]),
    ]
    seen, out = set(), []
    for instance in itertools.chain(*groups):
        if instance.text not in seen:
            seen.add(instance.text)
            out.append(instance)
    for instance in out:
        reason = None if instance.origin == "case" else model.validate(instance.text)
        if reason is not None:
            raise SystemExit(
                f"check: the model made an invalid instance ({reason}): "
                f"{stress.shorten(instance.text)}"
            )
    return out, what


# ------------------------------------------------------------------ running


def execute(command, text, limit):
    """Runs command on text (running.run: a session of its own, output to files)."""
    try:
        return running.run(command, text.encode("latin-1"), limit)
    except OSError as err:
        raise Unavailable(f"cannot run {command[0]}: {err.strerror}")


def signal_name(number):
    try:
        return signal.Signals(number).name
    except ValueError:
        return f"signal {number}"


def last_lines(data, count=5):
    lines = data.decode("latin-1").rstrip("\n").split("\n") if data.strip() else []
    return lines[-count:]


class Verdict:
    """What is wrong with one answer: kind is "wrong", "crashed", "timeout" or "refused"."""

    def __init__(self, kind, summary, want=None, got=None, index=None, err=b""):
        self.kind, self.summary, self.want, self.got, self.index, self.err = (
            kind,
            summary,
            want,
            got,
            index,
            err,
        )


class Checker:
    """Holds a command to a solver's answers on the instances of one task."""

    def __init__(self, name, model, solver, command, exact=False, time_limit=None):
        self.name, self.model, self.solver, self.command = name, model, solver, command
        self.exact, self.time_limit = exact, time_limit
        self.check = getattr(model, "check", None)
        self.statuses = (0,) + tuple(getattr(model, "EXIT_STATUSES", ()))

    def expected(self, text, limit=MAX_SOLVER_LIMIT):
        want = execute([self.solver], text, limit)
        if want.status is None and limit < MAX_SOLVER_LIMIT:
            return None
        if want.status not in self.statuses:
            raise SystemExit(
                f"check: the suite's {self.name} did not answer a valid instance "
                f"({'no answer' if want.status is None else 'exit %d' % want.status}):"
                f" {stress.shorten(text)}"
            )
        return want

    def limit_for(self, want):
        return self.time_limit or min(max(2.0, 20 * want.seconds), max(PROGRAM_LIMIT, want.seconds))

    def judge(self, text, small=False):
        """(verdict or None, the solver's result, yours); (None, None, None) where the instance is
        small and the suite's solver takes longer than SOLVER_LIMIT on it."""
        want = self.expected(text, SOLVER_LIMIT if small else MAX_SOLVER_LIMIT)
        if want is None:
            return None, None, None
        limit = self.limit_for(want)
        got = execute(self.command, text, limit)
        return self.compare(text, want, got, limit), want, got

    def compare(self, text, want, got, limit):
        if got.status is None:
            return Verdict("timeout", f"did not finish within {limit:.3g} s", err=got.err)
        if got.status < 0 or 128 < got.status <= 128 + 64:
            number = -got.status if got.status < 0 else got.status - 128
            how = "" if got.status < 0 else f" (exit status {got.status}, as a shell reports it)"
            return Verdict("crashed", f"crashed: {signal_name(number)}{how}", err=got.err)
        if got.status != want.status:
            if want.status == 0:
                return Verdict(
                    "refused", f"refused a valid input: exit status {got.status}", err=got.err
                )
            return Verdict(
                "wrong",
                f"wrong answer: exit status {got.status} where the task's is " f"{want.status}",
                want.out,
                got.out,
                err=got.err,
            )
        want_out, got_out = want.out.decode("latin-1"), got.out.decode("latin-1")
        if self.exact:
            if want.out != got.out:
                at = next(
                    (i for i, (a, b) in enumerate(zip(want.out, got.out)) if a != b),
                    min(len(want.out), len(got.out)),
                )
                return Verdict(
                    "wrong",
                    f"wrong answer: differs from the suite's bytes at byte {at + 1}",
                    want_out,
                    got_out,
                )
            return None
        if self.check is not None and want.status == 0:
            problem = self.check(text, got_out)
            if problem:
                return Verdict(
                    "wrong", f"wrong answer: not a right answer: {problem}", want_out, got_out
                )
            return None
        found = model_kit.compare(want_out, got_out, self.model, text)
        if found:
            index, why = found
            unit = "line" if getattr(self.model, "COMPARE", None) == "lines" else "token"
            return Verdict(
                "wrong", f"wrong answer: {unit} {index + 1} {why}", want_out, got_out, index
            )
        return None


OTHER_ANSWER = "another right answer than the suite's"


def form_of(want, got, model, text):
    """How an agreeing answer's bytes differ from the suite's, in a few words (None: identical)."""
    if want == got:
        return None
    if got == want + b"\n":
        return "yours ends with a newline where the suite's has none"
    if want == got + b"\n":
        return "the suite's ends with a newline where yours has none"
    if want.split() == got.split():
        return "white space differs"
    want, got = want.decode("latin-1"), got.decode("latin-1")
    if model_kit.compare(want, got) is None:
        return "numbers written otherwise, within their last decimal"
    if model_kit.compare(want, got, model, text) is None:
        return "numbers within the task's tolerance"
    return OTHER_ANSWER


# ------------------------------------------------------------------ reporting


def marked(text, index, unit):
    """The answer with its index-th token (or line) marked, a window around it for long ones."""
    if unit == "line":
        lines = text.rstrip("\n").split("\n")
        lo = max(0, (index or 0) - 3)
        shown = [
            ("> " if i == index else "  ") + line for i, line in enumerate(lines[lo : lo + 8], lo)
        ]
        return "\n".join(shown) if shown else "(nothing)"
    words = text.split()
    if not words:
        return "(nothing)"
    if index is None:
        return " ".join(words[:40]) + (" ..." if len(words) > 40 else "")
    lo = max(0, index - 8)
    hi = min(len(words), index + 9)
    shown = [f"[{w}]" if i == index else w for i, w in enumerate(words[lo:hi], lo)]
    if index >= len(words):
        shown.append("[]")
    return ("... " if lo else "") + " ".join(shown) + (" ..." if hi < len(words) else "")


def indent(text, by="    "):
    return (
        "\n".join(by + line for line in text.rstrip("\n").split("\n"))
        if text.strip()
        else by + "(nothing)"
    )


def describe_failure(instance, verdict, shrunk_from, reproduce):
    where = {
        "case": f'the case table\'s case "{instance.covers}"',
        "space": f"an input of {instance.covers}",
        "limits": f"an instance at the limits ({instance.covers})",
        "random": f"a random instance ({instance.covers})",
        "max": "an instance at the limits' size",
    }[instance.origin]
    size = (
        f", shrunk from {shrunk_from} to {len(instance.text)} characters"
        if shrunk_from and shrunk_from > len(instance.text) + 1
        else ""
    )
    lines = [verdict.summary, f"on {where}{size}:", indent(instance.text)]
    if verdict.kind == "wrong":
        unit = "line" if verdict.summary.startswith("wrong answer: line") else "token"
        label = (
            "one right answer (the suite's)"
            if "not a right answer" in verdict.summary
            else "expected (the suite's)"
        )
        lines += [
            f"{label}:",
            indent(marked(verdict.want, verdict.index, unit)),
            "yours:",
            indent(marked(verdict.got, verdict.index, unit)),
        ]
    elif verdict.err:
        lines += [
            "the last lines of its standard error:",
            indent("\n".join(last_lines(verdict.err))),
        ]
    else:
        lines += ["(nothing on its standard error)"]
    lines.append(f"reproduce: {reproduce}")
    return "\n".join(lines)


def counts_line(agreed, what):
    parts = []
    for origin, label in ORIGINS.items():
        count = agreed.get(origin, 0)
        if count:
            parts.append(f"{count} ({what})" if origin == "space" else f"{count} {label}")
    return ", ".join(parts)


class Progress:
    """A progress line on standard error, at a terminal, for runs over a second."""

    def __init__(self, total, enabled):
        self.total, self.enabled, self.start, self.shown = total, enabled, time.monotonic(), False

    def update(self, done):
        if self.enabled and time.monotonic() - self.start > 1:
            sys.stderr.write(f"\rchecked {done} of {self.total} instances")
            sys.stderr.flush()
            self.shown = True

    def close(self):
        if self.shown:
            sys.stderr.write("\r" + " " * 40 + "\r")
            sys.stderr.flush()


# ------------------------------------------------------------------ the run


def shrink_failure(checker, instance, verdict):
    """The smallest variant of a failing instance that fails the same way, within a time budget."""
    if verdict.kind == "timeout" or instance.size == "max":
        return instance, verdict
    deadline = time.monotonic() + SHRINK_SECONDS
    model = checker.model

    def still_fails(candidate):
        if time.monotonic() > deadline or model.validate(candidate) is not None:
            return None
        found = checker.judge(candidate, True)[0]
        return found if found and found.kind == verdict.kind else None

    small = stress.shrink(instance.text, still_fails)
    again = checker.judge(small, True)[0] if small != instance.text else verdict
    if again is None or again.kind != verdict.kind:
        return instance, verdict
    return Instance(instance.origin, instance.covers, small, instance.size), again


def run_check(name, model, table, solver, command, args, budget):
    checker = Checker(name, model, solver, command, args.exact, args.time_limit)
    instances, what = plan(name, model, table, args.seed, budget)
    small = [i for i in instances if i.size == "small"]
    large = [i for i in instances if i.size == "max"]
    agreed, forms, failure, left_out = {}, {}, None, 0
    progress = Progress(len(instances), os.isatty(2) and not args.json)
    done = 0

    def note(instance, want, got):
        nonlocal done
        done += 1
        progress.update(done)
        agreed[instance.origin] = agreed.get(instance.origin, 0) + 1
        form = form_of(want.out, got.out, model, instance.text)
        if form:
            forms[form] = forms.get(form, 0) + 1

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(checker.judge, i.text, True) for i in small]
        for instance, future in zip(small, futures):
            verdict, want, got = future.result()
            if want is None:
                left_out += 1
                continue
            if verdict:
                failure = (instance, verdict)
                for f in futures:
                    f.cancel()
                break
            note(instance, want, got)
    speed = None
    if failure is None:
        # One at a time, so that the times compare the programs and not the load.
        for number, instance in enumerate(large, 1):
            verdict, want, got = checker.judge(instance.text)
            if verdict:
                failure = (instance, verdict)
                break
            note(instance, want, got)
            ratio = got.seconds / max(want.seconds, 1e-3)
            if speed is None or ratio > speed["ratio"]:
                speed = {
                    "ratio": ratio,
                    "yours": got.seconds,
                    "solver": want.seconds,
                    "instance": number,
                }
    progress.close()
    reproduce = " ".join(
        ["solve check", name]
        + (["--exact"] if args.exact else [])
        + ([f"--seed {args.seed}"] if str(args.seed) != "1" else [])
        + ["--"]
        + command
    )
    result = {
        "solver": name,
        "agreed": sum(agreed.values()),
        "by_origin": agreed,
        "small_space": what,
        "forms": forms,
        "speed": speed,
        "left_out": left_out,
    }
    if failure:
        instance, verdict = failure
        original = len(instance.text)
        instance, verdict = shrink_failure(checker, instance, verdict)
        result.update(
            verdict=verdict.kind,
            summary=verdict.summary,
            origin=instance.origin,
            covers=instance.covers,
            input=instance.text,
            expected=verdict.want,
            yours=verdict.got,
            stderr=last_lines(verdict.err),
        )
        if args.json:
            print(json.dumps(result))
        else:
            print(describe_failure(instance, verdict, original, reproduce))
            if sum(agreed.values()):
                print(
                    f"({sum(agreed.values())} instances agreed before it: "
                    f"{counts_line(agreed, what)})"
                )
        return EX_DIFFERENCE
    result["verdict"] = "agree"
    if args.json:
        print(json.dumps(result))
        return 0
    print(f"{sum(agreed.values())} instances agree: {counts_line(agreed, what)}.")
    if speed:
        print(
            f"Your program took at most {speed['ratio']:.1f}x the solver's time: "
            f"{speed['yours']:.2f} s against {speed['solver']:.2f} s on instance "
            f"{speed['instance']} at the limits' size."
        )
    if what is None:
        print(
            "(the small input space of this task is not listed: too many inputs of the "
            "smallest sizes)"
        )
    if left_out:
        print(
            f"({left_out} instances left out: the suite's solver takes over {SOLVER_LIMIT:g} s "
            f"on each)"
        )
    other = forms.pop(OTHER_ANSWER, 0)
    if other:
        print(
            f"{other} of your answers differ from the suite's and meet every condition of the "
            f"task, which has more than one right answer."
        )
    for form, count in forms.items():
        print(
            f"The exact form differs from the suite's on {count} of them ({form}): right by "
            f"meaning; --exact holds your program to the suite's bytes."
        )
    return 0


def check_answer(name, model, solver, paths, args):
    """One answer you already have: INPUT and OUTPUT files."""
    data = []
    for path in paths:
        try:
            with open(path, "rb") as f:
                data.append(f.read().decode("latin-1"))
        except OSError as err:
            print(f"check: cannot read {path}: {err.strerror}", file=sys.stderr)
            return 66
    text, output = data
    reason = model.validate(text)
    if reason is not None:
        print(
            f"{paths[0]} is not a valid instance ({reason}): the solver refuses it, "
            f"so no answer is right"
        )
        return EX_DIFFERENCE
    checker = Checker(name, model, solver, None, args.exact)
    want = checker.expected(text)
    got = running.Run(want.status, output.encode("latin-1"), b"", 0.0)
    verdict = checker.compare(text, want, got, None)
    if verdict:
        print(verdict.summary)
        label = (
            "one right answer (the suite's)"
            if "not a right answer" in verdict.summary
            else "expected (the suite's)"
        )
        unit = "line" if getattr(model, "COMPARE", None) == "lines" else "token"
        print(f"{label}:\n{indent(marked(verdict.want, verdict.index, unit))}")
        print(f"yours:\n{indent(marked(verdict.got, verdict.index, unit))}")
        return EX_DIFFERENCE
    form = form_of(want.out, got.out, model, text)
    print(
        "the answer is right"
        + (f" (its exact form differs from the suite's: {form})" if form else "")
    )
    return 0


def write_set(name, model, table, solver, directory, args, budget):
    """The instances of a check run as a test set: NNN.in, NNN.out and manifest.tsv."""
    instances, _ = plan(name, model, table, args.seed, budget)
    os.makedirs(directory, exist_ok=True)
    width = max(3, len(str(len(instances))))
    checker = Checker(name, model, solver, None)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        answers = list(pool.map(lambda i: checker.expected(i.text), instances))
    rows = ["number\torigin\tcovers\tsize\texit"]
    for number, (instance, want) in enumerate(zip(instances, answers), 1):
        stem = os.path.join(directory, f"{number:0{width}d}")
        with open(stem + ".in", "wb") as f:
            f.write(instance.text.encode("latin-1"))
        with open(stem + ".out", "wb") as f:
            f.write(want.out)
        covers = instance.covers.replace("\t", " ").replace("\n", " ")
        rows.append(
            f"{number:0{width}d}\t{ORIGINS[instance.origin]}\t{covers}\t"
            f"{len(instance.text)}\t{want.status}"
        )
    with open(os.path.join(directory, "manifest.tsv"), "w") as f:
        f.write("\n".join(rows) + "\n")
    print(f"wrote {len(instances)} instances to {directory} (manifest.tsv says what each covers)")
    return 0


def runnable(command):
    """Raises Unavailable when the command's program cannot be found or run."""
    program = command[0]
    if os.sep in program:
        if not os.path.isfile(program):
            raise Unavailable(f"cannot run {program}: no such file")
        if not os.access(program, os.X_OK):
            raise Unavailable(f"cannot run {program}: not executable")
    elif shutil.which(program) is None:
        raise Unavailable(f"cannot run {program}: no such command")


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    command = None
    if "--" in argv:
        at = argv.index("--")
        argv, command = argv[:at], argv[at + 1 :]
    parser = argparse.ArgumentParser(prog="check", description=__doc__.splitlines()[0])
    parser.add_argument("name")
    parser.add_argument("--answer", nargs=2, metavar=("INPUT", "OUTPUT"))
    parser.add_argument("--set", metavar="DIR")
    parser.add_argument("--exact", action="store_true")
    parser.add_argument("--json", action="store_true")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--time-limit", type=float)
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--n", type=int, help="random instances (default 200)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--solver")
    parser.add_argument("--model")
    parser.add_argument("--cases")
    args = parser.parse_args(argv)
    modes = (command is not None) + (args.answer is not None) + (args.set is not None)
    if modes != 1 or (command is not None and not command):
        parser.error("give -- COMMAND..., or --answer INPUT OUTPUT, or --set DIR")
    where = {"model": args.model, "case_table": args.cases}
    model = stress.load_model(where, args.name)
    table = stress.load_cases(where, args.name)
    solver = args.solver or os.path.join(os.environ.get("STRESS_BIN_DIR") or layout.BIN, args.name)
    budget = dict(BUDGETS["quick" if args.quick else "full"])
    if args.n is not None:
        budget["random"] = max(0, args.n)
    if args.answer:
        return check_answer(args.name, model, solver, args.answer, args)
    if args.set:
        return write_set(args.name, model, table, solver, args.set, args, budget)
    try:
        runnable(command)
        return run_check(args.name, model, table, solver, command, args, budget)
    except Unavailable as err:
        print(f"solve check: {err}", file=sys.stderr)
        return EX_UNAVAILABLE


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        sys.exit(130)
