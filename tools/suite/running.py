"""Running a solver (or any program) on one input, and the printf command that feeds it one."""
import os
import signal
import subprocess
import tempfile
import time


class Run:
    """How a run ended: status (None: stopped at the time limit), standard output and error."""

    __slots__ = ("status", "out", "err", "seconds")

    def __init__(self, status, out, err, seconds):
        self.status, self.out, self.err, self.seconds = status, out, err, seconds


def run(command, data, timeout, env=None, output_limit=None, error_limit=None):
    """Runs command with the bytes data on standard input, in a session of its own (a time-out
    ends its children too). Input and output go through files, not pipes: a pipe that this
    process drains late (its threads share one interpreter) would stall the program and count
    against its time. output_limit caps the size of what it may write (a larger write ends it
    with SIGXFSZ) and of what is read back, error_limit what is read of its standard error.
    Raises OSError when the command cannot be started."""
    limit = None
    if output_limit is not None:
        import resource

        def limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (output_limit, output_limit))

    with tempfile.TemporaryFile() as inp, tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        inp.write(data)
        inp.seek(0)
        start = time.perf_counter()
        proc = subprocess.Popen(
            command,
            stdin=inp,
            stdout=out,
            stderr=err,
            env=env,
            preexec_fn=limit,
            start_new_session=True,
        )
        try:
            status = proc.wait(timeout=timeout)
        except BaseException as stop:  # the time limit, or Ctrl-C: the program's group ends too
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait()
            if not isinstance(stop, subprocess.TimeoutExpired):
                raise
            status = None
        seconds = time.perf_counter() - start
        out.seek(0)
        err.seek(0)
        return Run(
            status,
            out.read(output_limit and output_limit + 1 or -1),
            err.read(error_limit or -1),
            seconds,
        )


def printf_command(data):
    """A printf call that writes exactly the text data."""
    escapes = {"\n": "\\n", "\t": "\\t", "\r": "\\r", "\\": "\\\\", "%": "%%", "'": "'\\''"}
    out = []
    for ch in data:
        if ch in escapes:
            out.append(escapes[ch])
        elif ord(ch) < 32 or ord(ch) == 127:
            out.append("\\%03o" % ord(ch))
        else:
            out.append(ch)
    dashes = "-- " if data.startswith("-") else ""  # not to be read as an option
    return f"printf {dashes}'" + "".join(out) + "'"
