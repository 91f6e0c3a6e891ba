#!/usr/bin/env python3
"""Benchmark and answer check of four_divisor_count against a peer built on primecount.

The peer is a plain C++ program that sums primecount::pi(n / p) - pi(p) over the primes
p <= sqrt(n) (primes from primesieve) and adds the number of prime cubes up to n; this script
writes it to a temporary folder and builds it with g++ against the Debian packages
libprimecount-dev and libprimesieve-dev (primecount runs with its default number of threads).
Without those libraries it says so and stops with exit status 1; under --check it reports the
test skipped instead (exit status 77, CTest's skip status for this test, naming the packages to
install), unless the environment sets SOLVERS_REQUIRE_OPTIONAL=1 (CI does), which makes a missing
optional package a failure.

Benchmark (by hand; not part of ctest):

    cmake --build --preset release --target four_divisor_count
    python3 tools/bench_four_divisor_count.py [--solver BINARY] [--runs R]

For n = 10^9, 10^10 and 10^11 it runs the solver and the peer R times each (default 11), in
pairs whose order alternates, and prints each one's median wall time, the ratio of the medians
(solver / peer), and each one's peak memory (the largest resident set size of the runs, as
/usr/bin/time reports it; Debian package time). It also reports any n at which the two
programs' answers differ.

Check (the CTest test four_divisor_peer, release build only):

    python3 tools/bench_four_divisor_count.py --check [--solver BINARY]

runs both programs at a fixed list of 35 n over 1 ... 10^11 (random ones at every scale, powers
of ten, 2 * 10^8, squares and cubes of primes and their neighbours) and fails on any difference,
ending with a "N passed, N failed" line.
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from suite import layout

DEFAULT_SOLVER = os.path.join(layout.BIN, "four_divisor_count")
BENCH_N = (10**9, 10**10, 10**11)
N_MAX = 10**11
TIME = "/usr/bin/time"
PACKAGES = "libprimecount-dev libprimesieve-dev"
SKIPPED = 77  # the test's SKIP_RETURN_CODE

PEER_SOURCE = r"""
#include <primecount.hpp>
#include <primesieve.hpp>
#include <cstdint>
#include <cstdio>
#include <vector>

int main() {
    long long n;
    if (scanf("%lld", &n) != 1 || n < 1) return 2;
    long long r = 0, c = 0;
    while ((r + 1) * (r + 1) <= n) r++;
    while ((c + 1) * (c + 1) * (c + 1) <= n) c++;
    std::vector<int64_t> primes;
    primesieve::generate_primes(r, &primes);
    long long answer = 0;
    for (int64_t p : primes) answer += primecount::pi(n / p) - primecount::pi(p);
    answer += primecount::pi(c);
    printf("%lld\n", answer);
    return 0;
}
"""


def optional_missing(what, check):
    """Stops because an optional package is missing: a skip in a check run, unless
    SOLVERS_REQUIRE_OPTIONAL asks for every optional package (then a failure)."""
    required = os.environ.get("SOLVERS_REQUIRE_OPTIONAL", "") not in ("", "0")
    if check and not required:
        print(f"SKIPPED: {what}; install it with: apt-get install {PACKAGES}")
        sys.exit(SKIPPED)
    sys.exit(
        f"{what}: install the Debian packages {PACKAGES}"
        + (" (SOLVERS_REQUIRE_OPTIONAL is set, so this is a failure)" if check else "")
    )


def build_peer(folder, check=False):
    """Builds the peer in `folder` and returns its path, or stops when primecount is missing."""
    compiler = shutil.which("g++") or shutil.which("c++")
    if compiler is None:
        sys.exit("no C++ compiler (g++) found to build the peer")
    source = os.path.join(folder, "peer.cpp")
    binary = os.path.join(folder, "peer")
    with open(source, "w", encoding="utf-8") as f:
        f.write(PEER_SOURCE)
    done = subprocess.run(
        [compiler, "-O2", "-std=c++17", source, "-o", binary, "-lprimecount", "-lprimesieve"],
        capture_output=True,
        text=True,
    )
    if done.returncode != 0:
        text = done.stderr
        if "primecount" in text or "primesieve" in text:
            optional_missing("the primecount library is missing", check)
        sys.exit("building the peer failed:\n" + text)
    return binary


def run(binary, n, memory_file=None):
    """Runs `binary` on n; returns (standard output, exit status, wall seconds, peak kB or 0).

    With `memory_file`, the run goes through /usr/bin/time, which writes the peak resident set
    size there: the child of this (much larger) Python process would report Python's own.
    """
    command = [binary] if memory_file is None else [TIME, "-f", "%M", "-o", memory_file, binary]
    start = time.perf_counter()
    done = subprocess.run(command, input=f"{n}\n".encode(), stdout=subprocess.PIPE)
    wall = time.perf_counter() - start
    peak = 0
    if memory_file is not None:
        with open(memory_file, encoding="utf-8") as f:
            peak = int(f.read().split()[-1])
    return done.stdout.decode(errors="replace").strip(), done.returncode, wall, peak


def benchmark(solver, peer, runs, folder):
    if not os.access(TIME, os.X_OK):
        sys.exit(f"{TIME} not found: install the Debian package 'time' (it measures peak memory)")
    memory_file = os.path.join(folder, "peak")
    print(f"{runs} paired runs per n, alternating which program goes first; wall times are medians")
    print(f"{'n':>14} {'solver s':>9} {'peer s':>9} {'ratio':>7} {'solver MB':>10} {'peer MB':>8}")
    for n in BENCH_N:
        times = {solver: [], peer: []}
        peaks = {solver: 0, peer: 0}
        answers = {solver: set(), peer: set()}
        for i in range(runs):
            order = (solver, peer) if i % 2 == 0 else (peer, solver)
            for binary in order:
                out, code, wall, peak = run(binary, n, memory_file)
                times[binary].append(wall)
                peaks[binary] = max(peaks[binary], peak)
                answers[binary].add((out, code))
        ms, mp = statistics.median(times[solver]), statistics.median(times[peer])
        print(
            f"{n:>14} {ms:>9.3f} {mp:>9.3f} {ms / mp:>7.3f} {peaks[solver] / 1024:>10.1f}"
            f" {peaks[peer] / 1024:>8.1f}",
            flush=True,
        )
        if answers[solver] != answers[peer] or len(answers[solver]) != 1:
            print(
                f"  answers differ at n = {n}: solver {sorted(answers[solver])}, "
                f"peer {sorted(answers[peer])}"
            )


def check_list():
    """The n of the check: fixed, spread over 1 ... 10^11, edges included."""
    limit = 4700  # primes up to here give the squares and cubes below
    flags = bytearray([1]) * (limit + 1)
    flags[0] = flags[1] = 0
    for i in range(2, int(limit**0.5) + 1):
        if flags[i]:
            flags[i * i :: i] = bytearray(len(flags[i * i :: i]))
    primes = [i for i in range(limit + 1) if flags[i]]
    rng = random.Random(36)
    ns = [1, 2 * 10**8] + [10**e for e in range(1, 12, 2)]
    ns += [rng.randint(10**e, 10 ** (e + 1)) for e in range(1, 10)]  # one per scale up to 10^10
    ns += [rng.randint(10**10, N_MAX)]
    for p in (2, 3, 1009, 4397):  # squares of primes, p^2 - 1
        ns += [p * p - 1, p * p]
    for p in (2, 3, 97, 997):  # cubes of primes, p^3 - 1
        ns += [p**3 - 1, p**3]
    ns += [4639**3]  # the largest prime cube
    ns += [316223**2]  # the largest prime square
    return sorted(set(ns))


def check(solver, peer):
    ns = check_list()
    failed = 0
    for n in ns:
        got, code, _, _ = run(solver, n)
        want, _, _, _ = run(peer, n)
        if code != 0 or got != want:
            failed += 1
            print(f"n = {n}: solver {got!r} (exit {code}), peer {want!r}")
    print(f"{len(ns)} n compared with the peer")
    print(f"{len(ns) - failed} passed, {failed} failed")
    return failed == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solver", default=DEFAULT_SOLVER, help="the solver binary")
    parser.add_argument("--runs", type=int, default=11, help="paired runs per n (benchmark)")
    parser.add_argument("--check", action="store_true", help="compare answers instead of timing")
    args = parser.parse_args()
    if not os.access(args.solver, os.X_OK):
        sys.exit(
            f"{args.solver} not found: build it with "
            "cmake --build --preset release --target four_divisor_count"
        )
    with tempfile.TemporaryDirectory() as folder:
        peer = build_peer(folder, args.check)
        if args.check:
            sys.exit(0 if check(args.solver, peer) else 1)
        benchmark(args.solver, peer, max(1, args.runs), folder)


if __name__ == "__main__":
    main()
