#!/usr/bin/env python3
"""Checks the prime-count table `b` of four_divisor_count against primecount.

Usage: check_prime_table.py SOURCE_CPP

Reads the 1000 constants of `const unsigned b[1000] = { ... };` from the solver's source and
compares every row b[B] with pi(B * 10^8) computed by primecount (a pi(x) implementation by
combinatorial methods, independent of the sieve that generated the table), first through the
library libprimecount in this process, else through the `primecount` program. Also checks the
rows the solver relies on by name. Fails, naming the cause, when primecount is missing
(install the Debian package `primecount-bin`). Prints a closing "N passed, N failed" line.
"""
import ctypes
import re
import shutil
import subprocess
import sys

ROWS = 1000
STEP = 10**8
KNOWN = {0: 0, 1: 5761455, 2: 11078937, 10: 50847534, 100: 455052511, 500: 2119654578,
         507: 2148061201, 999: 4114105592}


def read_table(path):
    text = open(path, encoding="utf-8").read()
    m = re.search(r"const unsigned b\[1000\] = \{(.*?)\};", text, re.S)
    if not m:
        sys.exit(f"{path}: no 'const unsigned b[1000] = {{ ... }};' found")
    body = re.sub(r"//[^\n]*", "", m.group(1))
    return [int(v) for v in re.findall(r"\d+", body)]


def prime_counter():
    """pi(x) from libprimecount (fast, one thread) or, failing that, the primecount program."""
    for name in ("libprimecount.so.7", "libprimecount.so"):
        try:
            lib = ctypes.CDLL(name)
        except OSError:
            continue
        lib.primecount_pi.restype = ctypes.c_int64
        lib.primecount_pi.argtypes = [ctypes.c_int64]
        lib.primecount_set_num_threads(1)
        return lambda x: int(lib.primecount_pi(x))
    exe = shutil.which("primecount")
    if exe:
        return lambda x: int(subprocess.run([exe, str(x), "-t1"], capture_output=True, text=True,
                                            check=True).stdout.split()[0])
    sys.exit("primecount not found (neither libprimecount nor the primecount program): "
             "install the Debian package 'primecount-bin'")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    table = read_table(sys.argv[1])
    if len(table) != ROWS:
        print(f"the table has {len(table)} rows, not {ROWS}")
        print("0 passed, 1 failed")
        sys.exit(1)
    problems = []
    for row, value in KNOWN.items():
        if table[row] != value:
            problems.append(f"b[{row}] = {table[row]}, known value {value}")
    first_big = next((i for i, v in enumerate(table) if v > 2**31 - 1), None)
    if first_big != 507:
        problems.append(f"the first row above 2^31 - 1 is b[{first_big}], not b[507]")
    if max(table) >= 2**32:
        problems.append("a row does not fit in 32 unsigned bits")
    passed = 0
    pi = prime_counter()
    for row in range(ROWS):
        want = pi(row * STEP)
        if table[row] == want:
            passed += 1
        else:
            problems.append(f"b[{row}] = {table[row]}, but pi({row * STEP}) = {want}")
    for p in problems:
        print(p)
    print(f"{ROWS} rows compared with primecount, {passed} equal")
    print(f"{passed} passed, {len(problems)} failed")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
