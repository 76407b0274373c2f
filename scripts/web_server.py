#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1 as python3's http.server does, with the changes a web host
makes too: connections are kept open between requests (HTTP/1.1); a file with a gzip copy beside it (name.gz,
written by the page's build) is sent as that copy to a browser that accepts gzip, unless the file is newer
than its copy; only files inside the folder are served, whatever its links point to; and a connection that
goes quiet is closed, with a bounded number served at once and the rest waiting their turn.

usage: web_server.py PORT FOLDER   (prints the address, then serves until Ctrl+C)
"""
import http
import http.server
import os
import sys
import threading

# A browser keeps a few connections to a host; anything beyond these waits in the listen queue.
MAX_CONNECTIONS = 64
LISTEN_QUEUE = 1024
# Seconds a connection may stay silent, between requests or in the middle of one.
IDLE_TIMEOUT = 10


def accepts_gzip(header):
    """Whether an Accept-Encoding header takes gzip: named, or covered by "*", with a weight above 0."""
    weights = {}
    for item in header.split(","):
        coding, *parameters = [part.strip() for part in item.split(";")]
        weight = 1.0
        for parameter in parameters:
            name, _, value = parameter.partition("=")
            if name.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        weights.setdefault(coding.lower(), weight)
    weight = weights.get("gzip", weights.get("x-gzip", weights.get("*", 0.0)))
    return weight > 0


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = IDLE_TIMEOUT

    def inside_folder(self, path):
        root = os.path.realpath(self.directory)
        return os.path.commonpath([root, os.path.realpath(path)]) == root

    def send_head(self):
        path = self.translate_path(self.path)
        if "\0" in path:
            self.send_error(http.HTTPStatus.BAD_REQUEST, "A NUL byte in the path")
            return None
        if not self.inside_folder(path):
            self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
            return None
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        copy = path + ".gz"
        if (not accepts_gzip(self.headers.get("Accept-Encoding", "")) or not os.path.isfile(path)
                or not os.path.isfile(copy) or not self.inside_folder(copy)
                or os.stat(copy).st_mtime_ns < os.stat(path).st_mtime_ns):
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


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = LISTEN_QUEUE

    def __init__(self, *args, **kwargs):
        self.turns = threading.BoundedSemaphore(MAX_CONNECTIONS)
        super().__init__(*args, **kwargs)

    # While every turn is taken, the server accepts no further connection: they wait in the listen queue.
    def process_request(self, request, client_address):
        self.turns.acquire()
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.turns.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.turns.release()


if __name__ == "__main__":
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = lambda *args, **kwargs: Handler(*args, directory=folder, **kwargs)
    server = Server(("127.0.0.1", port), handler)
    # Port 0 takes a free port: the address printed is the one to open.
    print(f"The unit in a web page: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
