#!/usr/bin/env python3
"""gzip_file.py SOURCE TARGET: TARGET is SOURCE compressed as gzip -9n does (no name, no time in
the header), so that the same file always gives the same bytes."""
import gzip
import sys

with open(sys.argv[1], "rb") as source, open(sys.argv[2], "wb") as target:
    target.write(gzip.compress(source.read(), compresslevel=9, mtime=0))
