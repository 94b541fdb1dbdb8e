#!/usr/bin/env python3
"""A time-stamping server on loopback, for tests/release/authenticode: each
request is answered by openssl ts -reply with FOLDER/tsa.cnf's authority,
or, with MODE refuse, with HTTP status 503, as a server that is down
answers. Its URL is in FOLDER/url once it listens.

  tsa-server.py FOLDER MODE
"""
import http.server
import os
import subprocess
import sys

folder, mode = sys.argv[1:]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if mode == "refuse":
            self.send_error(503)
            return
        with open(f"{folder}/query", "wb") as f:
            f.write(query)
        made = subprocess.run(["openssl", "ts", "-reply", "-config", f"{folder}/tsa.cnf",
                               "-queryfile", f"{folder}/query", "-out", f"{folder}/reply"])
        if made.returncode != 0:
            self.send_error(500)
            return
        with open(f"{folder}/reply", "rb") as f:
            reply = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(f"{folder}/url.new", "w") as f:
    print(f"http://127.0.0.1:{server.server_address[1]}/", file=f)
os.rename(f"{folder}/url.new", f"{folder}/url")
server.serve_forever()
