#!/usr/bin/env python3
"""Assembles the static site that runs every solver in the browser.

Usage: make_site.py SOURCE_DIR WASM_BIN_DIR SITE_DIR

Copies the page (tools/wasm/site/), the solver index (docs/solvers.json) and each solver's
module (NAME.js and NAME.wasm from the wasm build) into SITE_DIR, which then holds plain files
that any static web server can publish. Only files that changed are copied again.
"""
import filecmp
import glob
import json
import os
import shutil
import sys


def copy(src, dst):
    if not (os.path.exists(dst) and filecmp.cmp(src, dst, shallow=False)):
        shutil.copyfile(src, dst)


def main():
    source, wasm_bin, site = sys.argv[1:4]
    os.makedirs(os.path.join(site, "bin"), exist_ok=True)
    for path in glob.glob(os.path.join(source, "tools", "wasm", "site", "*")):
        copy(path, os.path.join(site, os.path.basename(path)))
    copy(os.path.join(source, "docs", "solvers.json"), os.path.join(site, "solvers.json"))
    with open(os.path.join(source, "docs", "solvers.json"), encoding="utf-8") as f:
        names = [entry["name"] for entry in json.load(f)["solvers"]]
    missing = []
    for name in names:
        for ext in (".js", ".wasm"):
            src = os.path.join(wasm_bin, name + ext)
            if os.path.exists(src):
                copy(src, os.path.join(site, "bin", name + ext))
            else:
                missing.append(name + ext)
    if missing:
        print(f"make_site: not built: {', '.join(missing[:10])}", file=sys.stderr)
        return 1
    print(f"site: {len(names)} solvers in {site}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
