#!/usr/bin/env python3
"""An SMTP server on 127.0.0.1 for the mail tests (aiosmtpd). It prints its port on the first
line of standard output and serves until it is killed.

  smtp_server.py --out FOLDER [--auth USER:PASSWORD] [--mode accept|refuse-auth|drop|silent]

  accept       every message is kept as FOLDER/N.eml with its envelope in FOLDER/N.json
               (with --auth, a login is required and must match)
  refuse-auth  a login is required and every login is refused
  drop         greets, answers EHLO, then closes the connection
  silent       accepts connections and never says anything
"""
import warnings
warnings.simplefilter("ignore")  # aiosmtpd warns of a login without TLS: these tests want one

import argparse
import asyncio
import json
import logging
import os
import socket
import sys
import threading
import time


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(base + ".json", "w") as f:
            json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos}, f)
        return "250 Message accepted"


def run_aiosmtpd(args, port):
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult

    options = {}
    if args.mode == "refuse-auth" or args.auth:
        expected = args.auth.encode() if args.auth else None

        def authenticator(server, session, envelope, mechanism, auth_data):
            if expected is None:
                return AuthResult(success=False)
            given = auth_data.login + b":" + auth_data.password
            return AuthResult(success=given == expected)

        options = dict(authenticator=authenticator, auth_required=True, auth_require_tls=False)
    controller = Controller(Keeper(args.out), hostname="127.0.0.1", port=port, **options)
    controller.start()
    print(port, flush=True)
    while True:
        time.sleep(3600)


def run_raw(args, port):
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(8)
    print(port, flush=True)
    held = []
    while True:
        conn, _ = server.accept()
        if args.mode == "silent":
            held.append(conn)  # kept open, never answered
            continue
        conn.sendall(b"220 localhost ESMTP\r\n")
        conn.recv(4096)  # EHLO
        conn.sendall(b"250 localhost\r\n")
        conn.close()


def main():
    logging.disable(logging.CRITICAL)  # aiosmtpd's session log would fill the tests' output
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--auth")
    parser.add_argument("--mode", default="accept", choices=["accept", "refuse-auth", "drop", "silent"])
    args = parser.parse_args()
    port = free_port()
    if args.mode in ("drop", "silent"):
        run_raw(args, port)
    else:
        run_aiosmtpd(args, port)


if __name__ == "__main__":
    main()
