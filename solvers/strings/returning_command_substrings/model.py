"""Model of returning_command_substrings: how many contiguous pieces of at least two commands of a
robot ('U', 'D', 'R', 'L', one cell each) bring it back to where the piece started.

Reference: every piece walked from its start, the robot's position followed command by command.
"""
import itertools

from suite.model_kit import Reader

MOVES = {"U": (0, 1), "D": (0, -1), "R": (1, 0), "L": (-1, 0)}


def read(r):
    n = r.int("n", 1, 200)
    commands = r.word("commands", "UDRL", n, n)
    r.end()
    return commands


def validate(text):
    return Reader.check(text, read)


def reference(text):
    commands = read(Reader(text))
    count = 0
    for start in range(len(commands)):
        x = y = 0
        for end in range(start, len(commands)):
            dx, dy = MOVES[commands[end]]
            x, y = x + dx, y + dy
            if end > start and x == 0 and y == 0:
                count += 1
    return f"\n{count}"


def generate(rng, size):
    n = 200 if size == "max" else rng.choice([1, 2, 3, 6, rng.randint(1, 20)])
    pool = rng.choice(["UDRL", "RL", "UD", "U", "URDL"])
    return f"{n}\n" + "".join(rng.choice(pool) for _ in range(n)) + "\n"


def small_space():
    """Every command list of 1 to 5 moves."""
    for length in range(1, 6):
        for w in itertools.product("UDRL", repeat=length):
            w = "".join(w)
            yield f"{length}\n{w}\n"
