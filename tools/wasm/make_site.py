#!/usr/bin/env python3
"""Assembles the static site that runs every solver in the browser.

Usage: make_site.py SOURCE_DIR WASM_BIN_DIR SITE_DIR

Copies every file of the page (tools/wasm/site/) and the solver index (docs/solvers.json) into
SITE_DIR, and each solver's standalone module (NAME.wasm from the wasm build) as
bin/NAME.wasm.gz, compressed once here with gzip -9: every host then sends a solver in about a
third of its size, with or without compression of its own (the worker reads either form). The
service worker (sw.js) gets the site's version, a hash of everything else, in place of
@VERSION@, so that a new build replaces what browsers keep offline. Only files that changed are
written again. Prints the site's size: all of it, the page alone, and the solver modules.
"""
import glob
import gzip
import hashlib
import json
import os
import sys


def write(dst, data):
    """Writes data to dst unless dst already holds exactly it."""
    if os.path.exists(dst):
        with open(dst, "rb") as f:
            if f.read() == data:
                return
    with open(dst, "wb") as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    source, wasm_bin, site = sys.argv[1:4]
    os.makedirs(os.path.join(site, "bin"), exist_ok=True)
    digest = hashlib.sha256()
    page = {}
    for path in sorted(glob.glob(os.path.join(source, "tools", "wasm", "site", "*"))):
        page[os.path.basename(path)] = read(path)
    page["solvers.json"] = read(os.path.join(source, "docs", "solvers.json"))
    names = [entry["name"] for entry in json.loads(page["solvers.json"])["solvers"]]

    missing, modules = [], 0
    for name in names:
        src = os.path.join(wasm_bin, name + ".wasm")
        if not os.path.exists(src):
            missing.append(name + ".wasm")
            continue
        # mtime=0 and no file name: the same module always compresses to the same bytes.
        packed = gzip.compress(read(src), compresslevel=9, mtime=0)
        write(os.path.join(site, "bin", name + ".wasm.gz"), packed)
        digest.update(name.encode() + packed)
        modules += len(packed)
    if missing:
        print(f"make_site: not built: {', '.join(missing[:10])}", file=sys.stderr)
        return 1
    for name, data in page.items():
        if name != "sw.js":
            digest.update(name.encode() + data)
    version = digest.hexdigest()[:16]
    for name, data in page.items():
        if name == "sw.js":
            data = data.replace(b"@VERSION@", version.encode())
        write(os.path.join(site, name), data)

    page_bytes = sum(len(d) for d in page.values())
    page_gz = sum(len(gzip.compress(d, 9)) for d in page.values())
    print(f"site: {len(names)} solvers in {site}, version {version}: "
          f"{(page_bytes + modules) / 1e6:.2f} MB in {len(page) + len(names)} files; "
          f"the page {page_bytes / 1e3:.0f} KB ({page_gz / 1e3:.0f} KB gzip -9), "
          f"the modules {modules / 1e6:.2f} MB (compressed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
