#!/usr/bin/env python3
"""Tests tools/wasm/serve.py, the site's server, on a small site of its own making.

Usage: test_serve.py   (registered in CTest as `serve` in the wasm preset)

Each file of the made site says which form of it was sent, so that every case can check the
choice: the brotli or gzip form by Accept-Encoding (with q-values), the plain one otherwise;
Content-Encoding, Vary, Content-Type and Cache-Control (a year for a request with the site's
version, revalidation otherwise); 304 for a known entity tag; HEAD; a folder's index.html (and the redirect to its slash); 404
for missing files and for every way out of the folder (.., encoded .., a link pointing outside);
two requests on one connection; the refusal of a folder without index.html.
"""
import http.client
import os
import re
import subprocess
import sys
import tempfile

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "serve.py")
passed = failed = 0


def check(condition, what, detail=""):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print(f"FAIL {what}" + (f": {detail!r}" if detail != "" else ""))


def make_site(top):
    site = os.path.join(top, "site")
    os.makedirs(os.path.join(site, "bin"))
    os.makedirs(os.path.join(site, "docs"))
    files = {
        "index.html": b"page plain",
        "index.html.gz": b"page gzip",
        "index.html.br": b"page brotli",
        "app.js": b"script plain",
        "app.js.gz": b"script gzip",
        "bin/half_product.wasm.gz": b"module gzip",
        "docs/index.html": b"folder page",
    }
    for name, data in files.items():
        with open(os.path.join(site, name), "wb") as f:
            f.write(data)
    with open(os.path.join(top, "secret.txt"), "wb") as f:
        f.write(b"secret")
    os.symlink(os.path.join(top, "secret.txt"), os.path.join(site, "link-out"))
    return site


def main():
    with tempfile.TemporaryDirectory() as top:
        site = make_site(top)
        server = subprocess.Popen(
            [sys.executable, "-u", SERVE, "--quiet", "--port", "0", site],
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
        )
        try:
            line = server.stdout.readline()
            m = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
            check(m is not None, "serve.py prints its loopback address", line)
            if not m:
                return 1
            port = int(m.group(1))

            def request(path, headers=None, method="GET"):
                c = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
                c.request(method, path, headers=headers or {})
                r = c.getresponse()
                body = r.read()
                c.close()
                return r.status, {k.lower(): v for k, v in r.getheaders()}, body

            # (path, Accept-Encoding, status, body, Content-Encoding, Cache-Control pattern)
            cases = [
                ("/", "gzip, deflate, br", 200, b"page brotli", "br", "no-cache"),
                ("/index.html", "gzip", 200, b"page gzip", "gzip", "no-cache"),
                ("/index.html", "br;q=0, gzip;q=0.5", 200, b"page gzip", "gzip", "no-cache"),
                ("/index.html", "identity", 200, b"page plain", None, "no-cache"),
                ("/index.html", None, 200, b"page plain", None, "no-cache"),
                ("/index.html", "*", 200, b"page brotli", "br", "no-cache"),
                ("/app.js?v=0123abcd", "gzip, br", 200, b"script gzip", "gzip", "max-age=31536000"),
                ("/app.js", "br", 200, b"script plain", None, "no-cache"),
                (
                    "/bin/half_product.wasm.gz?v=1",
                    "gzip, br",
                    200,
                    b"module gzip",
                    None,
                    "max-age=31536000",
                ),
                ("/docs/", "gzip", 200, b"folder page", None, "no-cache"),
                ("/missing.js", "gzip", 404, None, None, None),
                ("/../secret.txt", None, 404, None, None, None),
                ("/%2e%2e/secret.txt", None, 404, None, None, None),
                ("/bin/..%2f..%2fsecret.txt", None, 404, None, None, None),
                ("/link-out", None, 404, None, None, None),
            ]
            for path, accept, status, body, coding, cache in cases:
                got_status, headers, got_body = request(
                    path, {"Accept-Encoding": accept} if accept else {}
                )
                what = f"{path} with Accept-Encoding {accept!r}"
                check(got_status == status, what + ": status", got_status)
                if status != 200:
                    check(
                        b"secret" not in got_body,
                        what + ": nothing from outside the folder",
                        got_body,
                    )
                    continue
                check(got_body == body, what + ": the form sent", got_body)
                check(
                    headers.get("content-encoding") == coding,
                    what + ": Content-Encoding",
                    headers.get("content-encoding"),
                )
                check(
                    cache in headers.get("cache-control", ""),
                    what + ": Cache-Control",
                    headers.get("cache-control"),
                )
                check(
                    headers.get("content-length") == str(len(body)),
                    what + ": Content-Length",
                    headers.get("content-length"),
                )
                compressible = not path.startswith(("/bin/", "/docs/"))
                check(
                    ("accept-encoding" in headers.get("vary", "").lower()) == compressible,
                    what + ": Vary",
                    headers.get("vary"),
                )
            status, headers, _ = request("/docs?x=1")
            check(
                status == 301 and headers.get("location") == "/docs/?x=1",
                "a folder without its slash is sent to it",
                (status, headers),
            )
            kinds = {
                "/": "text/html",
                "/app.js": "text/javascript",
                "/bin/half_product.wasm.gz": "application/gzip",
            }
            for path, kind in kinds.items():
                check(
                    request(path)[1].get("content-type", "").startswith(kind),
                    f"{path}: Content-Type {kind}",
                )

            # An unchanged file, asked for with its entity tag: 304 and no body; another form's
            # tag does not match.
            _, headers, _ = request("/index.html", {"Accept-Encoding": "gzip"})
            status, again, body = request(
                "/index.html", {"Accept-Encoding": "gzip", "If-None-Match": headers["etag"]}
            )
            check(
                status == 304 and body == b"" and again.get("etag") == headers["etag"],
                "a known entity tag gets 304",
                status,
            )
            status, _, body = request(
                "/index.html", {"Accept-Encoding": "br", "If-None-Match": headers["etag"]}
            )
            check(
                status == 200 and body == b"page brotli",
                "another form's entity tag gets the file",
                status,
            )
            status, headers, body = request(
                "/index.html", {"Accept-Encoding": "gzip"}, method="HEAD"
            )
            check(
                status == 200 and body == b"" and headers.get("content-length") == "9",
                "HEAD: the headers alone",
                headers,
            )

            # Two requests on one connection.
            c = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            bodies = []
            for path in ("/index.html", "/app.js"):
                c.request("GET", path)
                bodies.append(c.getresponse().read())
            c.close()
            check(
                bodies == [b"page plain", b"script plain"], "two requests on one connection", bodies
            )
        finally:
            server.kill()
            server.wait()

        # A folder that holds no site is refused at once.
        done = subprocess.run(
            [sys.executable, SERVE, "--port", "0", top], capture_output=True, text=True, timeout=30
        )
        check(
            done.returncode == 2 and "no index.html" in done.stderr and done.stdout == "",
            "a folder without index.html is refused",
            (done.returncode, done.stderr),
        )
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
