#!/usr/bin/env python3
"""Tests the search that `solve find` and the site share (tools/suite/search.py,
tools/wasm/site/search.js, the index in docs/solvers.json).

Usage: test_search.py SOURCE_DIR cli|site|quality

  cli      the shared table (tools/solve/search_table.json) through `solve find`: stems, first
           results, queries that find nothing, queries that rank as another does
  site     the same table through the site's search.js under node, and for every query of the
           table and of the labelled set the very same ranking (solvers, words matched and
           scores) as search.py gives; needs node (Debian package nodejs): without it the test
           is skipped (exit 77), unless SOLVERS_REQUIRE_OPTIONAL=1 (CI), which makes it fail
  quality  the labelled everyday queries (tools/solve/queries.tsv): prints how often the solver
           meant ranks first and in the first three, and fails below 90% and 98%

Registered in CTest as search_cli, search_site and search_quality (release build). Each prints
a closing "N passed, N failed" line.
"""
import json
import os
import shutil
import subprocess
import sys

ROOT, PART = sys.argv[1], sys.argv[2]
from suite import search
from suite.testing import check, finish

SOLVE = os.path.join(ROOT, "tools", "solve", "solve")
INDEX = os.path.join(ROOT, "docs", "solvers.json")
SKIPPED = 77
TOP1_GOAL, TOP3_GOAL = 90.0, 98.0

with open(INDEX, encoding="utf-8") as f:
    DATA = json.load(f)
NAMES = [e["name"] for e in DATA["solvers"]]
with open(os.path.join(ROOT, "tools", "solve", "search_table.json"), encoding="utf-8") as f:
    TABLE = json.load(f)


def labelled():
    """[(solver meant, query)] of tools/solve/queries.tsv."""
    rows = []
    with open(os.path.join(ROOT, "tools", "solve", "queries.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, query = line.rstrip("\n").split("\t")
                rows.append((name, query))
    return rows


def check_table(stems, found):
    """The shared table against one front end: `stems` maps each word to its stem, `found`
    maps each query to the names it lists (in order)."""
    for word, want in TABLE["stems"]:
        check(stems[word] == want, f"stem({word!r}) is {want!r} (got {stems[word]!r})")
    for row in TABLE["queries"]:
        query, got = row["query"], found[row["query"]]
        if "first" in row:
            check(got[:1] == [row["first"]], f"{query!r} puts {row['first']} first (got {got[:3]})")
        if "top3" in row:
            check(
                row["top3"] in got[:3],
                f"{query!r} puts {row['top3']} in the first three (got {got[:3]})",
            )
        if "none" in row:
            check(got == [], f"{query!r} finds nothing (got {got[:3]})")
        if "same_as" in row:
            check(got == found[row["same_as"]], f"{query!r} ranks as {row['same_as']!r} does")


def table_queries():
    queries = [row["query"] for row in TABLE["queries"]]
    return queries + [row["same_as"] for row in TABLE["queries"] if "same_as" in row]


def cli():
    found = {}
    for query in table_queries():
        done = subprocess.run([SOLVE, "find", query], capture_output=True, text=True, timeout=60)
        found[query] = [line.split()[0] for line in done.stdout.splitlines() if line.strip()]
        if done.returncode not in (0, 1) or (done.returncode == 1) != (not found[query]):
            check(False, f"solve find {query!r} exited {done.returncode}: {done.stderr.strip()}")
    check_table({word: search.stem(word) for word, _ in TABLE["stems"]}, found)
    # A row with 'outweighed_by' shows the rule that a solver every word fits comes first: the
    # other solver's weights must indeed add up to more.
    for row in TABLE["queries"]:
        if "outweighed_by" in row:
            index = dict(DATA["search"], rules=dict(DATA["search"]["rules"], limit=len(NAMES)))
            ranked = {NAMES[r[0]]: r for r in search.rank(index, NAMES, row["query"])}
            first, other = ranked.get(row["first"]), ranked.get(row["outweighed_by"])
            check(
                first
                and other
                and other[2] * max(other[1], 1) > first[2] * max(first[1], 1)
                and first[1] > other[1],
                f"{row['query']!r}: {row['outweighed_by']} weighs more"
                f" than {row['first']}, which every word fits",
            )


def site():
    node = shutil.which("node") or shutil.which("nodejs")
    if node is None:
        required = os.environ.get("SOLVERS_REQUIRE_OPTIONAL", "") not in ("", "0")
        if not required:
            print("SKIPPED: node is missing; install it with: apt-get install nodejs")
            sys.exit(SKIPPED)
        print(
            "node is missing: install the Debian package nodejs (SOLVERS_REQUIRE_OPTIONAL is"
            " set, so this is a failure)"
        )
        sys.exit(1)
    queries = table_queries() + [query for _, query in labelled()]
    request = {"stems": [word for word, _ in TABLE["stems"]], "queries": queries}
    done = subprocess.run(
        [node, os.path.join(ROOT, "tools", "solve", "search_node.js"), INDEX],
        input=json.dumps(request),
        capture_output=True,
        text=True,
        timeout=120,
    )
    if done.returncode != 0:
        check(False, f"node failed: {done.stderr.strip()[-400:]}")
        return
    answer = json.loads(done.stdout)
    check_table(
        dict(zip(request["stems"], answer["stems"])),
        {q: names or [] for q, names in zip(queries, answer["found"])},
    )
    differ = [
        q
        for q, ranking in zip(queries, answer["rankings"])
        if [list(r) for r in search.rank(DATA["search"], NAMES, q)] != ranking
    ]
    check(
        not differ,
        f"the site ranks all {len(queries)} queries exactly as solve find does"
        f" (differ: {differ[:3]})",
    )
    shown = [
        q
        for q, names in zip(queries, answer["found"])
        if names != [NAMES[r[0]] for r in search.rank(DATA["search"], NAMES, q)]
    ]
    check(not shown, f"the page lists what the ranking gives ({shown[:3]})")


def quality():
    rows = labelled()
    first = top3 = 0
    for name, query in rows:
        got = [NAMES[r[0]] for r in search.rank(DATA["search"], NAMES, query)]
        first += got[:1] == [name]
        top3 += name in got[:3]
    share1, share3 = 100 * first / len(rows), 100 * top3 / len(rows)
    print(
        f"{len(rows)} labelled queries: top-1 {first} ({share1:.1f}%), top-3 {top3} ({share3:.1f}%)"
    )
    check(share1 >= TOP1_GOAL, f"top-1 at least {TOP1_GOAL}%")
    check(share3 >= TOP3_GOAL, f"top-3 at least {TOP3_GOAL}%")
    check(
        len(rows) == 2 * len(NAMES)
        and all(sum(1 for n, _ in rows if n == name) == 2 for name in NAMES),
        "two labelled queries for every solver",
    )


{"cli": cli, "site": site, "quality": quality}[PART]()
finish()
