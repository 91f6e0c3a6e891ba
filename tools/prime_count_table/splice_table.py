#!/usr/bin/env python3
"""Puts a freshly generated prime-count table into the solver's source.

Usage: splice_table.py TABLE_TXT SOURCE_CPP

TABLE_TXT is the output of prime_count_table (the 1000 values as initializer lines); they
replace the lines between `const unsigned b[1000] = {` and `};` in SOURCE_CPP.
"""
import re
import sys

if len(sys.argv) != 3:
    sys.exit(__doc__)
table = open(sys.argv[1], encoding="utf-8").read()
if len(re.findall(r"\d+", table)) != 1000:
    sys.exit(f"{sys.argv[1]}: expected 1000 values")
path = sys.argv[2]
source = open(path, encoding="utf-8").read()
pattern = re.compile(r"(const unsigned b\[1000\] = \{\n)(.*?)(^\};)", re.S | re.M)
if not pattern.search(source):
    sys.exit(f"{path}: no 'const unsigned b[1000] = {{' ... '}};' block")
source = pattern.sub(lambda m: m.group(1) + table.rstrip("\n") + "\n" + m.group(3), source, count=1)
open(path, "w", encoding="utf-8").write(source)
