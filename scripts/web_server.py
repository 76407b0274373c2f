#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1 as python3's http.server does, with two changes a web host
makes too: connections are kept open between requests (HTTP/1.1), and a file with a gzip copy beside it
(name.gz, written by the page's build) is sent as that copy to a browser that accepts gzip.

usage: web_server.py PORT FOLDER   (prints the address, then serves until Ctrl+C)
"""
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        copy = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or not os.path.isfile(path) or not os.path.isfile(copy):
            return super().send_head()
        try:
            f = open(copy, "rb")
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f


Handler.extensions_map.update({".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                               ".ini": "text/plain", ".js": "text/javascript"})

if __name__ == "__main__":
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = lambda *args, **kwargs: Handler(*args, directory=folder, **kwargs)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    # Port 0 takes a free port: the address printed is the one to open.
    print(f"The unit in a web page: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
