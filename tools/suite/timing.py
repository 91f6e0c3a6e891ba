"""Timing a solver: its valid inputs in files, and runs measured in wall and processor time."""
import os
import signal
import statistics
import threading
import time
from pathlib import Path

from suite import tables


def build(case, key):
    """The bytes a case gives under key, or None where it gives neither text nor rule."""
    text = tables.text(case, key)
    return None if text is None else text.encode("utf-8")


def kill_quietly(pidfd):
    """Kills the process behind pidfd, if it still runs."""
    try:
        signal.pidfd_send_signal(pidfd, signal.SIGKILL)
    except ProcessLookupError:
        pass


def run_once(binary, in_path, out_path, timeout):
    """Runs the binary once; returns (wall seconds, cpu seconds, exit status or None if killed)."""
    with open(in_path, "rb") as fin, open(out_path, "wb") as fout:
        start = time.perf_counter()
        pid = os.posix_spawn(
            binary,
            [binary],
            os.environ,
            file_actions=[
                (os.POSIX_SPAWN_DUP2, fin.fileno(), 0),
                (os.POSIX_SPAWN_DUP2, fout.fileno(), 1),
                (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
            ],
        )
        pidfd = os.pidfd_open(pid)  # signals through it cannot reach a later process with this pid
        timer = threading.Timer(timeout, lambda: kill_quietly(pidfd))
        timer.start()
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
        timer.cancel()
        timer.join()
        os.close(pidfd)
    code = os.waitstatus_to_exitcode(status)
    return wall, usage.ru_utime + usage.ru_stime, (None if code < 0 else code)


class Input:
    """One valid input of a solver, kept in a file while it is measured."""

    def __init__(self, label, path, expected, exit_status, timeout):
        self.label, self.path, self.expected = label, path, expected
        self.exit_status, self.timeout = exit_status, timeout
        self.walls, self.cpus, self.problem = [], [], None

    def measure(self, binary, out_path, runs):
        for _ in range(runs):
            wall, cpu, code = run_once(binary, self.path, out_path, self.timeout)
            self.walls.append(wall), self.cpus.append(cpu)
            if code is None:
                self.problem = f"KILLED after {self.timeout:g} s"
                return
            if code != self.exit_status:
                self.problem = f"EXIT {code}"
            elif self.expected is not None and Path(out_path).read_bytes() != self.expected:
                self.problem = "WRONG"

    def wall(self):
        return statistics.median(self.walls)

    def weight(self):
        """How heavy the input is: CPU time first (load disturbs it less than wall time)."""
        return statistics.median(self.cpus), self.wall()


def solver_inputs(name, table, tmp, rules=()):
    """Writes the solver's valid inputs into files under tmp and returns them as Input objects:
    those of its case table (at path table), then those that rules write ([(description,
    writer)]: a writer puts the input into the file at the path it is given and returns the
    expected output, or None where it is not checked)."""
    cases = tables.read(table).get("case", [])
    inputs = []
    for i, case in enumerate(cases):
        if case.get("exit", 0) != 0:
            continue
        path = tmp / f"{name}.{i}.in"
        path.write_bytes(build(case, "input"))
        timeout = case.get("timeout", 10) * 6
        inputs.append(Input(case["name"], path, build(case, "output"), 0, timeout))
    for j, (label, writer) in enumerate(rules):
        path = tmp / f"{name}.rule{j}.in"
        inputs.append(Input(label, path, writer(path), 0, 120))
    return inputs
