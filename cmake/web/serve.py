#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1, on the port asked for or, when that
one is taken, on a free one; prints the address and serves until Ctrl-C.
Files go gzip'd to a browser that takes it, as static hosts send them."""
import email.utils
import functools
import gzip
import http.server
import os
import sys


class PageFiles(http.server.SimpleHTTPRequestHandler):
    # The types a browser insists on for modules and WebAssembly, whatever
    # the machine's own table says.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".wasm": "application/wasm",
        ".css": "text/css",
        ".svg": "image/svg+xml",
        ".png": "image/png",
        ".webmanifest": "application/manifest+json",
        ".html": "text/html; charset=utf-8",
    }

    compressed = {}  # path -> (modification time, gzip'd bytes), shared by all requests

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass

    def do_GET(self):  # noqa: N802 (the base class's name)
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        if "gzip" not in accepted or not os.path.isfile(path):
            super().do_GET()
            return
        modified = os.path.getmtime(path)
        cached = self.compressed.get(path)
        if cached is None or cached[0] != modified:
            with open(path, "rb") as file:
                cached = (modified, gzip.compress(file.read(), compresslevel=9, mtime=0))
            self.compressed[path] = cached
        body = cached[1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.end_headers()
        try:
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser no longer wants it: a page closed, a fetch cancelled


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    handler = functools.partial(PageFiles, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
