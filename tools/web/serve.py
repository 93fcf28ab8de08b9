#!/usr/bin/env python3
"""Serves a built web folder (build/web) as the page wants it served: the .br or .gz copy beside a file
when the browser takes that encoding, files named by their content cached for good and the rest
(index.html, sw.js, the desktop's frames) asked again each time, and the types a browser checks
(application/wasm for the module, application/manifest+json for the manifest).

Usage: serve.py [--port 8080] [--bind 127.0.0.1] DIR
Any static server does as well with the same rules; src/app/web/README.md shows one for nginx.
"""
import argparse
import functools
import http.server
import os
import re

HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z0-9]+$")
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".json": "application/json", ".webmanifest": "application/manifest+json", ".wasm": "application/wasm",
         ".png": "image/png", ".woff2": "font/woff2", ".wav": "audio/wav", ".ogg": "audio/ogg"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        body, encoding = path, None
        for enc, ext in (("br", ".br"), ("gzip", ".gz")):
            if re.search(rf"\b{enc}\b", accepted) and os.path.isfile(path + ext):
                body, encoding = path + ext, enc
                break
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if HASHED.search(path) else "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        return f


def main():
    parser = argparse.ArgumentParser(description="Serve a built web folder with compression and caching.")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("dir")
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.dir)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as httpd:
        print(f"serving {args.dir} on http://{args.bind}:{args.port}/")
        httpd.serve_forever()


if __name__ == "__main__":
    main()
