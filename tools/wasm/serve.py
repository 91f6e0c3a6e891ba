#!/usr/bin/env python3
"""Serves the static site on this machine only (127.0.0.1), as a good static host would.

Usage: python3 tools/wasm/serve.py [--port PORT] [--quiet] [SITE_DIR]
       (SITE_DIR defaults to build/wasm/site; PORT to 8000, 0 for any free one)

Standard library only. On top of plain file serving:
  - compression: the build writes beside each text file (HTML, scripts, JSON) its gzip -9 form
    FILE.gz and, where the Debian package brotli was there, its brotli form FILE.br; a request
    for FILE gets the smallest form the browser accepts (Accept-Encoding), with Content-Encoding
    and Vary: Accept-Encoding. The solver modules are stored compressed (bin/NAME.wasm.gz) and
    go as they are: the page's worker unpacks them.
  - caching: the page asks for every file but itself and the service worker with the site's
    version in the query (?v=VERSION, changed by every build that changes anything), so such a
    request may be kept a year without asking again; anything else (the page, sw.js, a request
    without a version) is revalidated each time, answered 304 Not Modified when unchanged.
It prints the address, then one line a request unless --quiet. Any static server works too (all
paths are relative and the versions are only queries); this one only makes loads smaller and
repeat visits faster.
"""
import argparse
import email.utils
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
    ".wasm": "application/wasm",
    ".gz": "application/gzip",
    ".br": "application/octet-stream",
    ".png": "image/png",
    ".ico": "image/x-icon",
}
# Compressed forms, best first: (suffix, Content-Encoding, the Accept-Encoding token).
ENCODINGS = [(".br", "br"), (".gz", "gzip")]
LONG = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


def accepted(header):
    """The content codings that an Accept-Encoding header accepts (q > 0)."""
    codings = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        name = fields[0].lower()
        q = 1.0
        for f in fields[1:]:
            if f.lower().startswith("q="):
                try:
                    q = float(f[2:])
                except ValueError:
                    q = 0.0
        if name and q > 0:
            codings.add(name)
    if "*" in codings:
        codings |= {"br", "gzip"}
    return codings


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # connections kept open between requests, as browsers expect
    root = ""
    quiet = False

    def version_string(self):
        return "serve.py"

    def log_message(self, format, *args):
        if not self.quiet:
            sys.stderr.write("%s %s\n" % (self.log_date_time_string(), format % args))

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def locate(self, path):
        """The file that a URL path names inside the root (a folder's index.html), or None; a
        folder named without its final slash is the string "folder"."""
        parts = [p for p in urllib.parse.unquote(path).split("/") if p not in ("", ".")]
        if any(p == ".." or "\\" in p or "\0" in p for p in parts):
            return None
        file = os.path.join(self.root, *parts)
        if os.path.isdir(file):
            if not path.endswith("/"):
                return "folder"
            file = os.path.join(file, "index.html")
        return file if self.inside(file) else None

    def inside(self, file):
        """Whether file is a file that lies in the root, links followed."""
        real = os.path.realpath(file)
        return real.startswith(self.root + os.sep) and os.path.isfile(real)

    def answer(self, body):
        url = urllib.parse.urlsplit(self.path)
        file = self.locate(url.path)
        if file is None:
            self.send_error(404, "Not found")
            return
        if file == "folder":  # its page's relative addresses need the slash
            self.send_response(301)
            self.send_header("Location", url.path + "/" + ("?" + url.query if url.query else ""))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        kind = TYPES.get(os.path.splitext(file)[1], "application/octet-stream")
        sent, coding = file, None
        if not file.endswith((".gz", ".br")):
            codings = accepted(self.headers.get("Accept-Encoding"))
            for suffix, name in ENCODINGS:
                if name in codings and self.inside(file + suffix):
                    sent, coding = file + suffix, name
                    break
        compressible = any(self.inside(file + suffix) for suffix, _ in ENCODINGS)
        stat = os.stat(sent)
        # The entity tag names the form sent, so that a cache never mixes the forms up.
        etag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-" + coding if coding else "")
        versioned = "v" in urllib.parse.parse_qs(url.query)
        headers = {
            "Content-Type": kind,
            "Cache-Control": LONG if versioned else REVALIDATE,
            "ETag": etag,
            "Last-Modified": email.utils.formatdate(stat.st_mtime, usegmt=True),
            "X-Content-Type-Options": "nosniff",
        }
        if coding:
            headers["Content-Encoding"] = coding
        if compressible:
            headers["Vary"] = "Accept-Encoding"
        match = [m.strip() for m in self.headers.get("If-None-Match", "").split(",")]
        if etag in match or "*" in match:
            self.send_response(304)
            for name, value in headers.items():
                if name not in ("Content-Type",):
                    self.send_header(name, value)
            self.end_headers()
            return
        with open(sent, "rb") as f:
            data = f.read()
        self.send_response(200)
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_site = os.path.join(here, "..", "..", "build", "wasm", "site")
    parser = argparse.ArgumentParser(description="Serve the static site on 127.0.0.1.")
    parser.add_argument(
        "site", nargs="?", default=default_site, help="the site's folder (build/wasm/site)"
    )
    parser.add_argument(
        "--port", type=int, default=8000, help="the port (0: any free one); default 8000"
    )
    parser.add_argument("--quiet", action="store_true", help="do not print a line for each request")
    args = parser.parse_args()
    root = os.path.realpath(args.site)
    if not os.path.isfile(os.path.join(root, "index.html")):
        print(
            f"serve.py: {args.site} holds no index.html: build the site first "
            "(cmake --preset wasm && cmake --build --preset wasm)",
            file=sys.stderr,
        )
        return 2
    Handler.root, Handler.quiet = root, args.quiet
    http.server.ThreadingHTTPServer.daemon_threads = True
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    except OSError as e:
        print(f"serve.py: cannot listen on 127.0.0.1:{args.port}: {e.strerror}", file=sys.stderr)
        return 2
    print(
        f"Serving {root} at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True
    )
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
