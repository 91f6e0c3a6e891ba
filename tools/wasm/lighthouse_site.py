#!/usr/bin/env python3
"""Scores the site with Lighthouse: the home page and a solver's page, on a phone and a desktop.

Usage: python3 tools/wasm/lighthouse_site.py [--runs N] [--solver NAME] [--plain | --url BASE]
                                             [--site DIR] [--failed]

Serves the built site (tools/wasm/serve.py, or with --plain Python's http.server, which sends
nothing compressed and no cache lifetimes, or --url an address already served) and runs
Lighthouse (npm package `lighthouse`, the version pinned below, installed into
build/wasm/lighthouse on first use) with the installed Chromium, headless, on four pages: the
home page and NAME's page (--solver, default half_product), each as Lighthouse's phone (its slow
4G link and 4x slower processor, simulated) and as its desktop. It prints each page's
performance, accessibility, best-practices and SEO scores, its layout shift (CLS) and its paint
times, the median of --runs runs (default 1), and with --failed the audits that did not pass.
The goals: performance at least 95, the other three 100, CLS at most 0.02.

A by-hand benchmark, not a test: the performance score moves with the machine's load (run it
when the machine is quiet, or with --runs 3). Needs node, npm and the Debian package chromium.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import urllib.parse
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
LIGHTHOUSE_VERSION = "12.8.2"
NPM_DIR = ROOT / "build" / "wasm" / "lighthouse"
CHROME_FLAGS = (
    "--headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
    "--disable-background-networking --disable-component-update --disable-sync"
)
CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
GOALS = {"performance": 95, "accessibility": 100, "best-practices": 100, "seo": 100}
CLS_GOAL = 0.02


def lighthouse_cli():
    """The Lighthouse command line of the pinned version, installed on first use."""
    cli = NPM_DIR / "node_modules" / "lighthouse" / "cli" / "index.js"
    package = NPM_DIR / "node_modules" / "lighthouse" / "package.json"
    if not package.exists() or json.loads(package.read_text())["version"] != LIGHTHOUSE_VERSION:
        NPM_DIR.mkdir(parents=True, exist_ok=True)
        subprocess.run(
            [
                "npm",
                "install",
                "--prefix",
                str(NPM_DIR),
                "--no-audit",
                "--no-fund",
                "--save-exact",
                "lighthouse@" + LIGHTHOUSE_VERSION,
            ],
            check=True,
        )
    return cli


def start_server(args):
    """Starts a server on a free port: (process, base address)."""
    if args.plain:
        command = [
            sys.executable,
            "-u",
            "-m",
            "http.server",
            "--bind",
            "127.0.0.1",
            "--directory",
            args.site,
            "0",
        ]
        pattern = re.compile(r"port (\d+)")
    else:
        command = [
            sys.executable,
            "-u",
            str(Path(__file__).with_name("serve.py")),
            "--quiet",
            "--port",
            "0",
            args.site,
        ]
        pattern = re.compile(r"127\.0\.0\.1:(\d+)")
    server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = server.stdout.readline()
    m = pattern.search(line)
    if not m:
        server.kill()
        sys.exit(f"lighthouse_site: the server did not start: {line!r}")
    return server, f"http://127.0.0.1:{m.group(1)}/"


def score(cli, url, desktop, workdir):
    """One Lighthouse run: its JSON report."""
    out = os.path.join(workdir, "report.json")
    command = [
        "node",
        str(cli),
        url,
        "--output=json",
        "--output-path=" + out,
        "--quiet",
        "--only-categories=" + ",".join(CATEGORIES),
        "--chrome-flags=" + CHROME_FLAGS,
    ]
    if desktop:
        command.append("--preset=desktop")
    env = dict(os.environ, CHROME_PATH=os.environ.get("CHROMIUM", "/usr/bin/chromium"))
    subprocess.run(command, check=True, env=env, stdout=subprocess.DEVNULL)
    with open(out) as f:
        return json.load(f)


def figures(report):
    audits = report["audits"]
    row = {c: round(100 * (report["categories"][c]["score"] or 0)) for c in CATEGORIES}
    row["cls"] = audits["cumulative-layout-shift"]["numericValue"]
    for key, audit in (
        ("fcp", "first-contentful-paint"),
        ("lcp", "largest-contentful-paint"),
        ("tbt", "total-blocking-time"),
    ):
        row[key] = audits[audit].get("numericValue", float("nan"))
    return row


def failed_audits(report):
    """The audits of the four categories that did not pass, with their shown value."""
    out = []
    for c in CATEGORIES:
        for ref in report["categories"][c]["auditRefs"]:
            audit = report["audits"][ref["id"]]
            if (
                audit["scoreDisplayMode"] in ("binary", "numeric", "metricSavings")
                and audit["score"] is not None
                and audit["score"] < 1
            ):
                out.append(
                    f"{c}: {ref['id']} ({audit['score']:.2f}) {audit.get('displayValue', '')}".rstrip()
                )
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument(
        "--runs", type=int, default=1, help="runs of each page (the median is shown)"
    )
    parser.add_argument("--solver", default="half_product", help="the solver whose page is scored")
    parser.add_argument("--plain", action="store_true", help="serve with python3 -m http.server")
    parser.add_argument("--url", help="score the site already served at this address")
    parser.add_argument(
        "--site", default=str(ROOT / "build" / "wasm" / "site"), help="the built site"
    )
    parser.add_argument("--failed", action="store_true", help="list the audits that did not pass")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs takes a positive count")
    cli = lighthouse_cli()
    server, base = (None, args.url) if args.url else start_server(args)
    pages = [("home", base), (args.solver, urllib.parse.urljoin(base, "#" + args.solver))]
    print(
        f"Lighthouse {LIGHTHOUSE_VERSION} on {base} "
        f"({'python3 -m http.server' if args.plain else 'given' if args.url else 'tools/wasm/serve.py'}), "
        f"median of {args.runs} run{'s' if args.runs > 1 else ''}"
    )
    print(
        f"{'page':<20} {'device':<8} {'perf':>5} {'a11y':>5} {'best':>5} {'seo':>5} {'CLS':>7} "
        f"{'FCP':>7} {'LCP':>7} {'TBT':>6}"
    )
    missed = False
    try:
        with tempfile.TemporaryDirectory() as workdir:
            for label, url in pages:
                for device in ("mobile", "desktop"):
                    rows, failures = [], set()
                    for _ in range(args.runs):
                        report = score(cli, url, device == "desktop", workdir)
                        rows.append(figures(report))
                        failures.update(failed_audits(report))
                    row = {k: statistics.median(r[k] for r in rows) for k in rows[0]}
                    short = [c for c in CATEGORIES if row[c] < GOALS[c]] + (
                        ["CLS"] if row["cls"] > CLS_GOAL else []
                    )
                    missed = missed or bool(short)
                    print(
                        f"{label:<20} {device:<8} "
                        + " ".join(f"{row[c]:>5.0f}" for c in CATEGORIES)
                        + f" {row['cls']:>7.3f} {row['fcp'] / 1000:>6.2f}s {row['lcp'] / 1000:>6.2f}s "
                        f"{row['tbt']:>4.0f}ms"
                        + ("   below the goal: " + ", ".join(short) if short else ""),
                        flush=True,
                    )
                    if args.failed:
                        for line in sorted(failures):
                            print("    " + line)
    finally:
        if server:
            server.kill()
    print(
        "goals: performance >= 95, accessibility, best practices and SEO 100, CLS <= 0.02: "
        + ("not all met" if missed else "all met")
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
