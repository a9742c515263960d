#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A static web server for the page tests, as hosts behave:

    serve.py DIR [--max-age N] [--hold NAME] [--missing NAME]

Serves DIR on 127.0.0.1 on a free port and prints "port N". --max-age sends
Cache-Control: max-age=N with every file, as common static hosts do.
--hold keeps the answer for NAME back, --missing answers 404 for it, each
until a line on standard input ends that.
"""
import argparse
import functools
import http.server
import sys
import threading


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("directory")
    parser.add_argument("--max-age", type=int)
    parser.add_argument("--hold")
    parser.add_argument("--missing")
    args = parser.parse_args()
    released = threading.Event()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def do_GET(self):
            name = self.path.split("?")[0].rsplit("/", 1)[-1]
            if not released.is_set() and name == args.missing:
                self.send_error(404)
                return
            if name == args.hold:
                released.wait()
            super().do_GET()

        def end_headers(self):
            if args.max_age is not None:
                self.send_header("Cache-Control", "max-age=%d" % args.max_age)
            super().end_headers()

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Handler, directory=args.directory))
    server.daemon_threads = True
    print("port %d" % server.server_address[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.readline(), released.set()), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
