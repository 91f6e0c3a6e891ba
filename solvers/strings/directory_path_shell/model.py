"""Model of directory_path_shell: replays cd and pwd command lines over a directory tree and
prints the current directory at each pwd.

Reference: the current directory as a Python list of names. A line starting with 'p' prints
"/" and each name followed by "/"; any other line is cd with the path from its fourth character
on: a leading '/' goes back to the root, then the path is split at each '/': an empty component
is passed over, ".." is one level up (never above the root), anything else is a name. Names never
start with '.', so another component that starts with '.' (".", "...", ".x") ends the run, as do
a name longer than 203 characters, a stack deeper than 10004 names, a line longer than 311
characters or holding a NUL byte, text after n on its line, or missing lines; the pwd lines
printed before stay.
"""
import itertools

from suite.model_kit import Reader

INT_MAX = 2**31 - 1
UNREACHED = {"n max": "an input of 2147483647 command lines"}


def run(r):
    """The pwd output of the commands, raising Invalid at the first broken one; r.output holds
    what was printed before it."""
    r.output = []
    n = r.int("n", 0, INT_MAX)
    if r.pos < len(r.text):
        r.char("the end of the line after n", "\n", skip=False)
    stack = []
    for _ in range(n):
        line = r.line("command", None, 0, 311)
        r.require("\0" not in line, "a command line holds a NUL byte")
        if line[:1] == "p":
            r.output.append("/" + "".join(name + "/" for name in stack) + "\n")
            continue
        path = line[3:]
        if path[:1] == "/":
            stack = []
        i = 0
        while i < len(path):
            if path[i] == "/":
                i += 1
            elif path[i] == ".":
                j = path.find("/", i)
                r.require(
                    path[i : len(path) if j < 0 else j] == "..",
                    "a path component starts with '.' but is not '..'",
                )
                if stack:
                    stack.pop()
                i += 2
            else:
                j = path.find("/", i)
                j = len(path) if j < 0 else j
                r.require(j - i <= 203, "a directory name longer than 203 characters")
                stack.append(path[i:j])
                r.require(len(stack) <= 10004, "more than 10004 names on the current path")
                i = j
    r.end()
    return "".join(r.output)


def read(r):
    return run(r)


def validate(text):
    return Reader.check(text, read)


def reference(text):
    return run(Reader(text))


def partial(text):
    r = Reader(text)
    try:
        run(r)
    except Exception:
        pass
    return "".join(getattr(r, "output", []))


def _path(rng):
    parts = []
    for _ in range(rng.randint(0, 5)):
        parts.append(
            rng.choice(
                ["a", "b", "ab", "..", "..", "x.y", "c..d", "", "", "n" * rng.choice([1, 203])]
            )
        )
    path = "/".join(parts)
    if rng.random() < 0.4:
        path = "/" + path
    if rng.random() < 0.2:
        path += "/"
    return path if len(path) <= 308 else path[:308]


def generate(rng, size):
    if size == "max":
        # the deepest current path, built from lines of 311 characters, then climbs and a pwd
        lines = ["cd /" + "a/" * 44] + ["cd " + "a/" * 154] * 64 + ["cd " + "a/" * 104, "pwd"]
        lines += [
            rng.choice(
                [
                    "cd " + "../" * 102 + "zz",
                    "cd ../" + "n" * 203,
                    "pwd",
                    "cd /" + "b" * 203 + "/" + "c" * 103,
                ]
            )
            for _ in range(rng.randint(5, 20))
        ] + ["pwd"]
        return f"{len(lines)}\n" + "".join(line + "\n" for line in lines)
    lines = []
    for _ in range(rng.choice([0, 1, 2, 3, 5, rng.randint(1, 9)])):
        lines.append(
            rng.choice(
                [
                    "pwd",
                    "pwd",
                    "p",
                    "cd " + _path(rng),
                    "cd " + _path(rng),
                    "cd " + _path(rng),
                    "cd",
                    "",
                    "cd ..",
                    "cd /",
                ]
            )
        )
    text = f"{len(lines)}\n" + "".join(line + "\n" for line in lines)
    if lines and lines[-1] and rng.random() < 0.1:
        text = text[:-1]  # the last line without its line break
    return text


def small_space():
    """Every run of at most three commands over a few kinds: pwd, a name, a step up, the root,
    two names, an absolute path, a step up and a name."""
    commands = ["pwd", "cd a", "cd ..", "cd /", "cd a/b", "cd /b", "cd ../c"]
    for n in range(4):
        for lines in itertools.product(commands, repeat=n):
            yield f"{n}\n" + "".join(line + "\n" for line in lines)
