#!/usr/bin/env python3
"""Assembles the static site that runs every solver in the browser.

Usage: make_site.py SOURCE_DIR WASM_BIN_DIR SITE_DIR SUITE_VERSION

From the page's sources (tools/wasm/site/), the solver index (docs/solvers.json) and each
solver's standalone module (NAME.wasm from the wasm build) it writes into SITE_DIR:
  index.html          the page, complete in one file for its first paint: the stylesheet, the
                      list of every solver (name, title, subsystem) and the page's script
                      (app.js) in it
  s/NAME.json         each solver's entry of the index: all that its page shows ("view": true
                      where the solver has a drawing)
  draw.js, v/NAME.js  the drawing kit and each solver's view (solvers/*/*/view.js): a page loads
                      them only for a solver that has a view, after its first paint
  search.json         the search index (terms and weights), with the solvers' names in its order,
                      and search.js that ranks by it: the page loads both only for a search
  worker.js           the runtime (wasi.js) and the worker that runs a solver, as one file
  sw.js               the service worker, for offline use
  bin/NAME.wasm.gz    each module, compressed once here with gzip -9: every host then sends a
                      solver in about a third of its size, with or without compression of its own
                      (the worker reads either form)
The scripts are minified (minify.js: comments and blanks only); every text file also gets its
gzip -9 form FILE.gz and, where the `brotli` command (Debian package brotli) is there, its brotli
form FILE.br, for servers that send those as they stand (serve.py). The site's version, a hash of
everything it holds, takes the place of @VERSION@ in the page and the service worker: the page
asks for every other file with ?v=VERSION, so that a new build replaces what browsers keep, and a
server may let them keep such a file for long. Only files that changed are written again; files
that no longer belong to the site are removed. Prints the site's size: all of it, what a first
visit to the home page and to a solver's page fetch, and the modules.
"""
import glob
import gzip
import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def write(dst, data):
    """Writes data to dst unless dst already holds exactly it; whether it wrote."""
    if os.path.exists(dst):
        with open(dst, "rb") as f:
            if f.read() == data:
                return False
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    with open(dst, "wb") as f:
        f.write(data)
    return True


def read(path):
    with open(path, "rb") as f:
        return f.read()


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def minify_scripts(sources):
    """{name: JavaScript text} minified by minify.js under node."""
    node = shutil.which("node") or shutil.which("nodejs")
    if not node:
        raise SystemExit("make_site: node is needed to minify the page's scripts")
    done = subprocess.run(
        [node, os.path.join(HERE, "minify.js")],
        input=json.dumps(sources),
        capture_output=True,
        text=True,
    )
    if done.returncode != 0:
        raise SystemExit("make_site: " + done.stderr.strip())
    return json.loads(done.stdout)


def minify_css(text):
    """The stylesheet without comments and needless blanks."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"\s+", " ", text)
    text = re.sub(r"\s*([{};,>])\s*", r"\1", text)
    text = re.sub(r":\s+", ":", text)  # never a selector's colon: those have no blank after them
    return text.replace(";}", "}").strip()


def subsystem_label(subsystem):
    """number_theory -> Number theory: the same in the jump links and the headings."""
    return subsystem.replace("_", " ").capitalize()


def listing(solvers):
    """The home page's list: jump links to each subsystem with its count, then each subsystem's
    solvers, each a link to its page with its title."""
    groups = {}
    for e in solvers:
        groups.setdefault(e["subsystem"], []).append(e)
    out = [
        f"<h1>{len(solvers)} solvers</h1>",
        "<p>Search above, or pick one below; each runs here on the input you give it, exactly as "
        "the program does on the command line.</p>",
        '<nav aria-label="Subsystems"><ul class="jumps">',
    ]
    for subsystem, entries in groups.items():
        out.append(
            f'<li><a href="#list/{subsystem}">{html.escape(subsystem_label(subsystem))} '
            f"({len(entries)})</a></li>"
        )
    out.append("</ul></nav>")
    for subsystem, entries in groups.items():
        out.append(
            f'<h2 id="subsystem-{subsystem}" tabindex="-1">'
            f"{html.escape(subsystem_label(subsystem))} ({len(entries)})</h2>"
        )
        out.append(
            f'<ul class="solvers" data-subsystem="{subsystem}" style="--rows:{len(entries)}">'
        )
        out.extend(
            f'<li><a href="#{e["name"]}">{e["name"]}</a> \u2014 {html.escape(e["title"])}</li>'
            for e in entries
        )
        out.append("</ul>")
    return "\n".join(out)


def description(solvers):
    subsystems = [
        subsystem_label(s).lower() for s in dict.fromkeys(e["subsystem"] for e in solvers)
    ]
    return (
        f"{len(solvers)} solvers of {', '.join(subsystems[:-1])} and {subsystems[-1]}, to search, "
        "read about and run in your browser on any input, with nothing sent anywhere."
    )


def views(source, names):
    """{solver name: its view's source} for the solvers that have one (solvers/*/*/view.js)."""
    found = {}
    for path in sorted(glob.glob(os.path.join(source, "solvers", "*", "*", "view.js"))):
        name = os.path.basename(os.path.dirname(path))
        if name in names:
            found[name] = read(path).decode()
    return found


def page_files(source, solvers, search, suite_version):
    """{path in the site: bytes} of everything but the modules, @VERSION@ still in place."""
    site_src = os.path.join(source, "tools", "wasm", "site")
    text = lambda name: read(os.path.join(site_src, name)).decode()
    drawn = views(source, {e["name"] for e in solvers})
    # A view's file names its solver before it defines the view, so that the kit knows whose
    # view it is however the loads interleave.
    scripts = minify_scripts(
        {
            "app.js": text("app.js"),
            "search.js": text("search.js"),
            "sw.js": text("sw.js"),
            "worker.js": text("wasi.js") + "\n" + text("worker.js"),
            "draw.js": text("draw.js"),
            **{
                f"v/{name}.js": f"Draw.loading = {json.dumps(name)};\n" + src
                for name, src in drawn.items()
            },
        }
    )
    app = scripts["app.js"]
    if re.search(r"</script|<!--", app, re.I):
        raise SystemExit("make_site: app.js holds </script or <!--, which cannot stand in the page")
    template = re.sub(r"<!--.*?-->\n", "", text("index.html"), count=1, flags=re.S)
    marks = {
        "@STYLE@": minify_css(text("style.css")),
        "@LISTING@": listing(solvers),
        "@DESCRIPTION@": html.escape(description(solvers)),
        "@APP@": app.strip(),
        "@SUITE_VERSION@": html.escape(suite_version),
    }
    for mark, value in marks.items():
        if template.count(mark) != 1:
            raise SystemExit(
                f"make_site: the page's template holds {mark} {template.count(mark)} times"
            )
        template = template.replace(mark, value)
    files = {
        "index.html": template.encode(),
        "search.js": scripts["search.js"].encode(),
        "worker.js": scripts["worker.js"].encode(),
        "sw.js": scripts["sw.js"].encode(),
        "search.json": compact({"names": [e["name"] for e in solvers], **search}),
    }
    for e in solvers:
        files[f"s/{e['name']}.json"] = compact({**e, "view": True} if e["name"] in drawn else e)
    if drawn:
        files["draw.js"] = scripts["draw.js"].encode()
        for name in drawn:
            files[f"v/{name}.js"] = scripts[f"v/{name}.js"].encode()
    return files


def main():
    source, wasm_bin, site, suite_version = sys.argv[1:5]
    index = json.loads(read(os.path.join(source, "docs", "solvers.json")))
    solvers = index["solvers"]
    names = [e["name"] for e in solvers]
    bad = [n for n in names if not re.fullmatch(r"[a-z0-9_]+", n)]
    if bad:
        print(f"make_site: names the page cannot take: {', '.join(bad)}", file=sys.stderr)
        return 1

    digest = hashlib.sha256()
    written = set()
    missing, modules = [], 0
    for name in names:
        src = os.path.join(wasm_bin, name + ".wasm")
        if not os.path.exists(src):
            missing.append(name + ".wasm")
            continue
        # mtime=0 and no file name: the same module always compresses to the same bytes.
        packed = gzip.compress(read(src), compresslevel=9, mtime=0)
        path = f"bin/{name}.wasm.gz"
        write(os.path.join(site, path), packed)
        written.add(path)
        digest.update(path.encode() + packed)
        modules += len(packed)
    if missing:
        print(f"make_site: not built: {', '.join(missing[:10])}", file=sys.stderr)
        return 1

    files = page_files(source, solvers, index["search"], suite_version)
    for path in sorted(files):
        digest.update(path.encode() + b"\0" + files[path])
    version = digest.hexdigest()[:16]
    brotli = shutil.which("brotli")
    recompress = []
    sizes = {}  # path -> (bytes, gzip, brotli or None)
    for path, data in files.items():
        data = data.replace(b"@VERSION@", version.encode())
        dst = os.path.join(site, path)
        changed = write(dst, data)
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        write(dst + ".gz", packed)
        written.update({path, path + ".gz"})
        if brotli:
            written.add(path + ".br")
            if changed or not os.path.exists(dst + ".br"):
                recompress.append(dst)
        sizes[path] = [len(data), len(packed), None]
    for k in range(0, len(recompress), 200):
        subprocess.run(
            [brotli, "--force", "--keep", "--best", *recompress[k : k + 200]], check=True
        )
    if brotli:
        for path in sizes:
            sizes[path][2] = os.path.getsize(os.path.join(site, path + ".br"))

    # Files of an earlier build that the site no longer has (a removed solver, a renamed file).
    for path in glob.glob(os.path.join(site, "**", "*"), recursive=True):
        rel = os.path.relpath(path, site).replace(os.sep, "/")
        if os.path.isfile(path) and rel not in written:
            os.remove(path)

    total = sum(os.path.getsize(os.path.join(site, p)) for p in written)
    best = lambda path: min(s for s in sizes[path][1:] if s is not None)
    entry_sizes = sorted(best(f"s/{n}.json") for n in names)
    home = best("index.html")
    first_solver = home + best("worker.js") + entry_sizes[len(names) // 2]
    with_search = home + best("search.js") + best("search.json")
    kind = "brotli" if brotli else "gzip -9"
    drawings = sorted(best(p) for p in sizes if p.startswith("v/"))
    if drawings:
        kit = best("draw.js")
        print(
            f"drawings: {len(drawings)} solvers have one; a page with a drawing fetches ({kind}) "
            f"{(kit + drawings[-1]) / 1e3:.1f} KB more at most (the kit {kit / 1e3:.1f} KB, "
            f"views {drawings[0] / 1e3:.1f} to {drawings[-1] / 1e3:.1f} KB)"
        )
    print(
        f"site: {len(names)} solvers in {site}, version {version}: {total / 1e6:.2f} MB in "
        f"{len(written)} files ({len(written) - len(files) - len(names)} of them compressed copies); "
        f"a first visit fetches ({kind}) {home / 1e3:.0f} KB for the home page, "
        f"{with_search / 1e3:.0f} KB with the search, {first_solver / 1e3:.0f} KB "
        f"for a solver's page before its module; the modules {modules / 1e6:.2f} MB (compressed)"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
