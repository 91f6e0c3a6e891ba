"""Model of command_flip_distance: a walker on a line starts at 0; "F" steps forward, any other
letter turns it around. After exactly n changes to the program (a change swaps one command for
the other kind; a command may be changed again), how far from 0 can the walker finish?

Reference: changing a command twice restores it, so exactly n changes amount to changing each
command of some set once, the set's size c <= n with n - c even. For programs of up to 12
commands, try every such set and run the changed program. Longer programs have too many sets;
there the reference keeps, command by command, the exact set of every position reachable with
each count of changes and each facing (bit masks of positions), not just the extremes.
"""
from itertools import combinations, product

from suite.model_kit import Reader


def read(r):
    program = r.word("commands", None, 1, 100)
    n = r.int("n", 1, 53)
    r.end()
    return program, n


def validate(text):
    return Reader.check(text, read)


def generate(rng, size):
    length = (
        100
        if size == "max"
        else rng.choice([1, 2, 3, 4, 7, rng.randint(1, 12), rng.randint(13, 30)])
    )
    p = rng.choice([0, 0.2, 0.5, 0.8, 1])
    program = "".join("F" if rng.random() < p else rng.choice("TTTX") for _ in range(length))
    n = (
        rng.choice([53, 52, 1, rng.randint(1, 53)])
        if size == "max"
        else rng.choice([1, 2, 3, length, length + 1, 53, rng.randint(1, 53)])
    )
    return f"{program} {min(n, 53)}\n"


def run(program):
    pos, facing = 0, 1
    for c in program:
        if c == "F":
            pos += facing
        else:
            facing = -facing
    return abs(pos)


def reference(text):
    program, n = read(Reader(text))
    size = len(program)
    if size <= 12:
        best = 0
        for c in range(n % 2, min(n, size) + 1, 2):
            for chosen in combinations(range(size), c):
                changed = list(program)
                for i in chosen:
                    changed[i] = "T" if changed[i] == "F" else "F"
                best = max(best, run(changed))
        return f"{best}\n"
    off = 128  # bit off + x stands for position x
    reach = {(0, 1): 1 << off}  # (changes, facing) -> positions
    for cmd in program:
        nxt = {}
        for (c, d), mask in reach.items():
            for changed in (False, True):
                if c + changed > n:
                    continue
                move = (cmd == "F") != changed
                key = (c + changed, d if move else -d)
                moved = (mask << 1 if d == 1 else mask >> 1) if move else mask
                nxt[key] = nxt.get(key, 0) | moved
        reach = nxt
    best = 0
    for (c, d), mask in reach.items():
        if (n - c) % 2 == 0:
            for bit in range(mask.bit_length()):
                if mask >> bit & 1:
                    best = max(best, abs(bit - off))
    return f"{best}\n"


def small_space():
    """Programs of F and T up to six commands, 1..4 changes."""
    for length in range(1, 7):
        for program in product("FT", repeat=length):
            yield from ("".join(program) + f" {n}\n" for n in range(1, 5))
