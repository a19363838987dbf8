#!/usr/bin/env python3
"""A small HTTP(S) server on 127.0.0.1 for the transport tests. It prints its port on the first
line of standard output and serves until it is killed.

  http_server.py [--tls CERT KEY] [--root FOLDER]

Paths:
  /ok                      a short page
  /agent                   the request's User-Agent as the body
  /bytes/N                 N bytes with a Content-Length
  /stream/N                N bytes without a length (the connection closes at the end)
  /endless                 bytes until the client goes away
  /trickle                 a byte every three seconds, without end
  /drip                    a byte every fifth of a second, without end (never stalls)
  /silent                  the headers, then nothing at all
  /cut                     a Content-Length of 1000 and 10 bytes, then the connection closes
  /status/N                an empty reply with status N
  /redirect/N              N redirects before /ok
  /loop                    redirects to itself
  /file/NAME               the file NAME of the --root folder
  /site/...                a web site made of the --root folder's files: its routes.txt maps
                           the longest matching prefix of the path and query to a file, in
                           which "{{BASE}}" stands for this server's address
  /requests                the paths and queries asked so far, one a line
  /arrivals                each request as it arrived (before any /slow/ wait): the seconds of
                           a monotonic clock, a tab, its User-Agent, a tab, its path and query
  /slow/N/...              the reply of the path after it, N seconds late
  /~cddb/cddb.cgi?cmd=...  a CDDB server (protocol level 5) over the xmcd records of the --cddb
                           folder: CATEGORY/DISCID files. A file replies/DISCID.query or
                           replies/CATEGORY.read holds a whole reply served instead ("@endless"
                           streams without end, "@huge" sends 100 MB).
"""
import http.server
import os
import socketserver
import ssl
import sys
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, body, status=200, length=True):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        if length:
            self.send_header("Content-Length", str(len(body)))
        else:
            self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)

    def site(self):
        name = site_file(self.path)
        if not name:
            self.send_body(b"not found", status=404)
            return
        with open(os.path.join(ROOT, name), "rb") as f:
            body = f.read()
        base = "http://127.0.0.1:%d" % self.server.server_address[1]
        self.send_body(body.replace(b"{{BASE}}", base.encode()))

    def stream(self, total, pause=0.0, piece=65536):
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        sent = 0
        try:
            while total is None or sent < total:
                size = piece if total is None else min(piece, total - sent)
                self.wfile.write(b"x" * size)
                self.wfile.flush()
                sent += size
                if pause:
                    time.sleep(pause)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass
        self.close_connection = True

    def cddb(self, command):
        words = command.split(" ")
        replies = os.path.join(CDDB, "replies")
        categories = sorted(d for d in os.listdir(CDDB) if d != "replies" and os.path.isdir(os.path.join(CDDB, d)))

        def reply(text):
            if text.startswith("@endless"):
                self.stream(None)
            elif text.startswith("@huge"):
                self.stream(100 << 20)
            else:
                self.send_body(text.encode("latin-1"))

        def canned(name):
            path = os.path.join(replies, name)
            if os.path.exists(path):
                with open(path, encoding="latin-1", newline="") as f:
                    reply(f.read())
                return True
            return False

        if words[0] == "stat":
            count = sum(len(os.listdir(os.path.join(CDDB, c))) for c in categories)
            reply("210 OK, status information follows (until terminating `.')\r\nServer status:\r\n"
                  "    current proto: 5\r\n    max proto: 6\r\n    gets: no\r\n    current users: 1\r\n"
                  "    max users: 100\r\nDatabase entries: %d\r\n.\r\n" % count)
        elif words[0] == "sites":
            reply("210 OK, Site information follows (until terminating `.')\r\n"
                  "127.0.0.1 http %d /~cddb/cddb.cgi N000.00 W000.00 The test server\r\n.\r\n" % self.server.server_address[1])
        elif words[:2] == ["cddb", "query"] and len(words) > 2:
            disc = words[2]
            if canned(disc + ".query"):
                return
            found = []
            for c in categories:
                path = os.path.join(CDDB, c, disc)
                if os.path.exists(path):
                    with open(path, encoding="latin-1") as f:
                        title = next((l[7:].strip() for l in f if l.startswith("DTITLE=")), "")
                    found.append("%s %s %s" % (c, disc, title))
            if not found:
                reply("202 No match for disc ID %s.\r\n" % disc)
            elif len(found) == 1:
                reply("200 %s\r\n" % found[0])
            else:
                reply("211 Found inexact matches, list follows (until terminating `.')\r\n" + "\r\n".join(found) + "\r\n.\r\n")
        elif words[:2] == ["cddb", "read"] and len(words) > 3:
            category, disc = words[2], words[3]
            if canned(category + ".read"):
                return
            path = os.path.join(CDDB, os.path.basename(category), os.path.basename(disc))
            if not os.path.exists(path):
                reply("401 %s %s No such CD entry in database.\r\n" % (category, disc))
                return
            with open(path, encoding="latin-1", newline="") as f:
                record = f.read().replace("\r\n", "\n").replace("\n", "\r\n")
            reply("210 %s %s CD database entry follows (until terminating `.')\r\n%s.\r\n" % (category, disc, record))
        else:
            reply("500 Unrecognized command.\r\n")

    def do_GET(self):
        if self.path == "/arrivals":
            self.send_body("".join(ARRIVALS).encode())
            return
        ARRIVALS.append("%.3f\t%s\t%s\n" % (time.monotonic(), self.headers.get("User-Agent", ""), self.path))
        if self.path.startswith("/slow/"):  # /slow/N/rest: the reply of /rest after N seconds
            _, _, seconds, rest = self.path.split("/", 3)
            time.sleep(float(seconds))
            self.path = "/" + rest
        if self.path.startswith("/~cddb/cddb.cgi") and CDDB:
            query = urllib.parse.urlparse(self.path).query
            fields = urllib.parse.parse_qs(query)
            self.cddb(fields.get("cmd", [""])[0])
            return
        REQUESTS.append(self.path)
        if self.path.startswith("/site/") and ROOT:
            self.site()
            return
        parts = urllib.parse.urlparse(self.path).path.strip("/").split("/")
        name = parts[0]
        argument = parts[1] if len(parts) > 1 else ""
        if name == "ok":
            self.send_body(b"Hello from the test server\n")
        elif name == "requests":
            self.send_body("\n".join(REQUESTS[:-1]).encode())
        elif name == "agent":
            self.send_body(self.headers.get("User-Agent", "").encode())
        elif name == "bytes":
            self.send_body(b"y" * int(argument))
        elif name == "stream":
            self.stream(int(argument))
        elif name == "endless":
            self.stream(None)
        elif name == "trickle":
            self.stream(None, pause=3.0, piece=1)
        elif name == "drip":
            self.stream(None, pause=0.2, piece=1)
        elif name == "silent":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.flush()
            time.sleep(3600)
        elif name == "cut":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"z" * 10)
            self.wfile.flush()
            self.close_connection = True
        elif name == "status":
            self.send_body(b"", status=int(argument))
        elif name == "redirect":
            left = int(argument)
            self.send_response(302)
            self.send_header("Location", "/ok" if left <= 1 else "/redirect/%d" % (left - 1))
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif name == "loop":
            self.send_response(302)
            self.send_header("Location", "/loop")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif name == "file" and ROOT:
            path = os.path.join(ROOT, os.path.basename(argument))
            try:
                with open(path, "rb") as f:
                    self.send_body(f.read())
            except OSError:
                self.send_body(b"not found", status=404)
        else:
            self.send_body(b"not found", status=404)


def site_file(request):
    """The file of the site routes whose prefix is the longest one matching the request."""
    best, found = -1, None
    with open(os.path.join(ROOT, "routes.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 2 and request.startswith(fields[0]) and len(fields[0]) > best:
                best, found = len(fields[0]), fields[1]
    return found


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        pass  # a client that went away early is what several tests do on purpose


ROOT = None
CDDB = None
REQUESTS = []
ARRIVALS = []


def main():
    global ROOT, CDDB
    args = sys.argv[1:]
    tls = None
    while args:
        if args[0] == "--tls":
            tls = (args[1], args[2])
            args = args[3:]
        elif args[0] == "--root":
            ROOT = args[1]
            args = args[2:]
        elif args[0] == "--cddb":
            CDDB = args[1]
            args = args[2:]
        else:
            sys.exit("unknown argument " + args[0])
    server = Server(("127.0.0.1", 0), Handler)
    if tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(tls[0], tls[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
