#!/usr/bin/env python3
"""A loopback web server for the download tests.

Serves the files under ROOT. The first segment of a request's path chooses how the server
behaves, so that one server plays every kind of download server: /ok/kanavo/receive/news.htm
is ROOT/kanavo/receive/news.htm served plainly, /stall/kanavo/receive/X.knv sends half of
ROOT/kanavo/receive/X.knv and then nothing. With --proxy PORT it is instead a forwarding web
proxy that sends every request, whatever host it names, to the server on 127.0.0.1:PORT.

Every request line goes to the --log file. The port (chosen by the system) is printed on
the first line of standard output once the server listens. Only 127.0.0.1 is ever used.
"""

import argparse
import http.client
import http.server
import os
import ssl
import sys
import threading
import time
import urllib.parse

# Behaviours for the weekly files; the news page is served plainly under each of them.
FILE_BEHAVIOURS = {
    "ok", "nolength", "missing", "html", "halfclose", "cut", "stall", "redirect", "lost", "tofile", "slow",
}
# Behaviours for the news page; the weekly files are served plainly under each of them.
NEWS_BEHAVIOURS = {"newsaway", "newsmissing", "newsstall"}


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    log_path = None
    log_lock = threading.Lock()

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    def record(self):
        with self.log_lock, open(self.log_path, "a", encoding="utf-8") as log:
            log.write(self.path + "\n")

    def do_GET(self):
        self.record()
        parts = urllib.parse.urlsplit(self.path).path.split("/", 2)
        behaviour = parts[1] if len(parts) > 1 else ""
        rest = parts[2] if len(parts) > 2 else ""
        if behaviour not in FILE_BEHAVIOURS | NEWS_BEHAVIOURS:
            return self.send_error(404)
        is_news = rest.endswith("news.htm")
        if is_news and behaviour in NEWS_BEHAVIOURS:
            return self.news(behaviour, rest)
        if is_news or behaviour in NEWS_BEHAVIOURS:
            return self.plain(rest)
        return self.weekly(behaviour, rest)

    def body_of(self, rest):
        path = os.path.join(self.root, *[p for p in rest.split("/") if p not in ("", ".", "..")])
        try:
            with open(path, "rb") as f:
                return f.read()
        except OSError:
            return None

    def plain(self, rest, length=True):
        body = self.body_of(rest)
        if body is None:
            return self.send_error(404)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8" if rest.endswith(".htm") else
                         "application/octet-stream")
        if length:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, target):
        self.send_response(302)
        self.send_header("Location", target)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def news(self, behaviour, rest):
        if behaviour == "newsaway":
            return self.redirect("/ok/" + rest)
        if behaviour == "newsstall":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"<html><body>")
            time.sleep(600)  # until the test ends the server
            return
        return self.send_error(404)

    def weekly(self, behaviour, rest):
        if behaviour == "ok":
            return self.plain(rest)
        if behaviour == "nolength":
            return self.plain(rest, length=False)
        if behaviour == "missing":
            return self.send_error(404)
        if behaviour == "html":
            page = b"<html><body><h1>Sorry</h1>The week is not ready yet.</body></html>"
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(page)))
            self.end_headers()
            return self.wfile.write(page)
        if behaviour == "redirect":
            return self.redirect("/ok/" + rest)
        if behaviour == "lost":
            return self.redirect("http://kanavo-moved.invalid/ok/" + rest)
        if behaviour == "tofile":
            return self.redirect("file:///etc/hostname")
        body = self.body_of(rest)
        if body is None:
            return self.send_error(404)
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if behaviour != "cut":
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if behaviour == "slow":
            # Eight pieces a quarter of a second apart, for watching the progress.
            step = max(1, len(body) // 8)
            for start in range(0, len(body), step):
                self.wfile.write(body[start:start + step])
                self.wfile.flush()
                time.sleep(0.25)
            return
        self.wfile.write(body[:len(body) // 2])
        self.wfile.flush()
        if behaviour == "stall":
            time.sleep(600)  # until the test ends the server
        self.close_connection = True


class ProxyHandler(http.server.BaseHTTPRequestHandler):
    target_port = 0
    log_path = None

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    def do_GET(self):
        with open(self.log_path, "a", encoding="utf-8") as log:
            log.write("proxy " + self.path + "\n")
        url = urllib.parse.urlsplit(self.path)
        path = url.path + ("?" + url.query if url.query else "")
        connection = http.client.HTTPConnection("127.0.0.1", self.target_port, timeout=60)
        connection.request("GET", path, headers={"Host": url.netloc})
        response = connection.getresponse()
        body = response.read()
        self.send_response(response.status)
        for name, value in response.getheaders():
            if name.lower() not in ("content-length", "connection", "transfer-encoding", "server", "date"):
                self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=".")
    parser.add_argument("--log", required=True)
    parser.add_argument("--proxy", type=int, help="forward every request to this port of 127.0.0.1")
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    args = parser.parse_args()

    if args.proxy:
        handler = ProxyHandler
        handler.target_port = args.proxy
    else:
        handler = Handler
        handler.root = args.root
    handler.log_path = args.log
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls[0], args.tls[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
