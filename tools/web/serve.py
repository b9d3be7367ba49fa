#!/usr/bin/env python3
"""Serves the web build (build-web/) on localhost, cross-origin isolated.

The game's worker threads share the module's memory, which a browser allows only on a page sent
with Cross-Origin-Opener-Policy: same-origin and Cross-Origin-Embedder-Policy: require-corp; any
host of the game must send the same two headers. Files go out compressed when the browser accepts
gzip and an up-to-date .gz copy stands beside them (tools/web/build.sh makes them).

Usage: serve.py [--port N] [--bind ADDRESS] [FOLDER]
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        gz = path + ".gz"
        if ("gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path) and os.path.isfile(gz)
                and os.path.getmtime(gz) >= os.path.getmtime(path)):  # a copy older than its file is stale
            with open(gz, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            return _Body(body)
        return super().send_head()

    def log_message(self, format, *args):
        if os.environ.get("MAVREL_SERVE_QUIET") != "1":
            super().log_message(format, *args)


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description="Serve the web build on localhost.")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("folder", nargs="?", default="build-web")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "mavrel.html")):
        sys.exit(f"serve.py: {args.folder}/mavrel.html is missing; build it with ./run.sh web")
    handler = functools.partial(Handler, directory=args.folder)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    print(f"Mavrel is served at http://{args.bind}:{server.server_address[1]}/mavrel.html (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
