#!/usr/bin/env python3
"""Demo server for quornix: serves a folder as the vendor's web server would.

Usage: demo_server.py [--port N] [--host H] FOLDER

Requests under /plugininstall/ map to files under FOLDER (URL-escaped bytes are
code page 936, as the programs send them); /plugininstall/web/up.asp answers with
FOLDER/web/up.txt when present, else with the empty text (no update).
"""
import argparse
import http.server
import os
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."

    def log_message(self, fmt, *args):
        print("%s %s" % (self.address_string(), fmt % args), flush=True)

    def local_path(self, url_path):
        prefix = "/plugininstall/"
        if not url_path.startswith(prefix):
            return None
        relative = urllib.parse.unquote_to_bytes(url_path[len(prefix):]).decode("gbk", "replace")
        parts = [p for p in relative.replace("\\", "/").split("/") if p not in ("", ".")]
        if any(p == ".." for p in parts):
            return None
        return os.path.join(self.root, *parts)

    def send_body(self, body, status=200):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path.lower() == "/plugininstall/web/up.asp":
            answer = os.path.join(self.root, "web", "up.txt")
            body = open(answer, "rb").read() if os.path.isfile(answer) else b""
            return self.send_body(body)
        path = self.local_path(url.path)
        if path is None or not os.path.isfile(path):
            return self.send_body(b"not found", 404)
        with open(path, "rb") as f:
            self.send_body(f.read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8360)
    parser.add_argument("folder")
    args = parser.parse_args()
    Handler.root = os.path.abspath(args.folder)
    server = http.server.ThreadingHTTPServer((args.host, args.port), Handler)
    print("serving %s on %s:%d" % (Handler.root, args.host, args.port), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
