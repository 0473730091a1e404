#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1, on the port asked for or, when that
one is taken, on a free one; prints the address and serves until Ctrl-C.
Files go gzip'd to a browser that takes it, as static hosts send them."""
import email.utils
import functools
import gzip
import http.server
import io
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

    def send_head(self):
        """What GET and HEAD both send: the same headers, and GET the body."""
        path = self.translate_path(self.path)
        # Nothing outside the folder, whatever a link inside it points at,
        # and no name the system cannot take.
        if "\x00" in path or not self.inside_folder(path):
            self.send_error(404)
            return None
        wants_folder = self.path.split("?", 1)[0].split("#", 1)[0].endswith("/")
        if os.path.isdir(path) and wants_folder:
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or not self.takes_gzip():
            return super().send_head()
        status = os.stat(path)
        # A file written again keeps no old bytes here, its time kept or not.
        key = (status.st_mtime_ns, status.st_ctime_ns, status.st_size, status.st_ino)
        cached = self.compressed.get(path)
        if cached is None or cached[0] != key:
            with open(path, "rb") as file:
                cached = (key, gzip.compress(file.read(), compresslevel=9, mtime=0))
            self.compressed[path] = cached
        body = cached[1]
        modified = email.utils.formatdate(status.st_mtime, usegmt=True)
        # A file written again within the second of its Last-Modified would
        # pass for the same: its tag tells every version apart.
        tag = '"%x-%x-%x-%x-gzip"' % key
        if self.not_modified(tag, status.st_mtime):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Last-Modified", modified)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.end_headers()
        return io.BytesIO(body)

    def copyfile(self, source, outputfile):
        try:
            super().copyfile(source, outputfile)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser no longer wants it: a page closed, a fetch cancelled

    def inside_folder(self, path):
        folder = os.path.realpath(self.directory)
        real = os.path.realpath(path)
        return real == folder or real.startswith(folder + os.sep)

    def takes_gzip(self):
        """Whether Accept-Encoding takes gzip, a quality of 0 refusing it."""
        for coding in self.headers.get("Accept-Encoding", "").split(","):
            name, _, parameters = coding.partition(";")
            if name.strip().lower() not in ("gzip", "x-gzip", "*"):
                continue
            quality = 1.0
            for parameter in parameters.split(";"):
                key, _, value = parameter.partition("=")
                if key.strip().lower() == "q":
                    try:
                        quality = float(value)
                    except ValueError:
                        quality = 0.0
            return quality > 0
        return False

    def not_modified(self, tag, modified):
        """The browser's copy is this version: its tag, or else its time."""
        tags = self.headers.get("If-None-Match")
        if tags is not None:
            return tags.strip() == "*" or tag in (t.strip() for t in tags.split(","))
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            when = email.utils.parsedate_to_datetime(since)
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        return when is not None and int(modified) <= when.timestamp()


class PageServer(http.server.ThreadingHTTPServer):
    # A page asks for its dozen files at once, several tabs more.
    request_queue_size = 64


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    handler = functools.partial(PageFiles, directory=folder)
    try:
        server = PageServer(("127.0.0.1", port), handler)
    except OSError:
        server = PageServer(("127.0.0.1", 0), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
