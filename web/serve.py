#!/usr/bin/env python3
"""Serves the assembled page (a site folder of web/assemble.py): each file's
brotli copy when the browser accepts brotli, else its gzip copy when it
accepts gzip, the right types (application/wasm),
and validators on everything. The app's files carry their content's hash in
their names, so the browser keeps them for good (a new build has new names);
every other file (the page, the worker, the manifest, the icons) is checked
at each load (an ETag; a 304 when unchanged), so a rebuilt page shows at the
next load and a repeat visit costs a check, not a download.

    serve.py SITE_DIR [--host 127.0.0.1] [--port 8080]
"""
import argparse
import email.utils
import functools
import hashlib
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}


# The compressed copies beside each file, the smaller first.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]

# ovelta.<12 hex digits>.js / .wasm / .data / .pack: named by their content.
HASHED = re.compile(r"^ovelta\.[0-9a-f]{12}\.[a-z]+$")


def etag_of(path):
    """A strong validator: the hash of what is sent (the file or a compressed copy)."""
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return '"' + digest.hexdigest()[:20] + '"'


class Handler(http.server.SimpleHTTPRequestHandler):
    # Kept-alive connections (a round trip less per file on a phone's link),
    # and Chromium revalidates what it keeps: answered over HTTP/1.0, the
    # worker's copies of the page and its icons were sent again in full.
    protocol_version = "HTTP/1.1"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "not found")
            return None
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        encoding = next((name for name, suffix in ENCODINGS
                         if name in accepted and os.path.isfile(path + suffix)), None)
        sent = path + dict(ENCODINGS)[encoding] if encoding else path
        etag = etag_of(sent)
        cache = ("public, max-age=31536000, immutable" if HASHED.match(os.path.basename(path))
                 else "no-cache")
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", cache)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        body = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(os.stat(path).st_mtime, usegmt=True))
        self.send_header("Cache-Control", cache)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return body

    def log_message(self, fmt, *args):
        if os.environ.get("OVELTA_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    args = ap.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"serve.py: {args.site} holds no assembled page (build the ovelta_web target)")
    handler = functools.partial(Handler, directory=args.site)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    print(f"serving {args.site} on http://{args.host}:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
