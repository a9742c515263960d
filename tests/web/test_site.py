#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser build's site folder: served whole from a path of its own,
its links relative, its policy present, its service worker and zip complete.

    test_site.py SITE ZIP
"""
import base64
import functools
import hashlib
import html.parser
import http.server
import json
import os
import re
import sys
import tempfile
import threading
import unittest
import urllib.request
import zipfile

SITE, ZIP = sys.argv[1:3]
del sys.argv[1:3]


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.scripts, self.policy, self.inline = [], [], None, []
        self.in_script = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("href", "src"):
            if name in attrs:
                self.links.append(attrs[name])
        if tag == "script":
            self.in_script = "src" not in attrs
            if not self.in_script:
                self.scripts.append(attrs["src"])
        if tag == "meta" and attrs.get("http-equiv") == "Content-Security-Policy":
            self.policy = attrs["content"]

    def handle_data(self, data):
        if self.in_script:
            self.inline.append(data)

    def handle_endtag(self, tag):
        self.in_script = False


class Site(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = sorted(os.listdir(SITE))
        cls.pages = {}
        for name in cls.files:
            if re.fullmatch(r"index(\.\w+)?\.html", name):
                cls.pages[name] = Links()
                with open(os.path.join(SITE, name), encoding="utf-8") as f:
                    cls.pages[name].feed(f.read())
        cls.page = cls.pages["index.html"]

    def test_everyFileIsServedFromAPathOfItsOwn(self):
        # The site under /some/path/, as on any static host.
        root = tempfile.mkdtemp()
        os.makedirs(os.path.join(root, "some", "path"))
        os.symlink(os.path.abspath(SITE), os.path.join(root, "some", "path", "kvadrel"))
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=root)
        handler.log_message = lambda *args: None
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            base = "http://127.0.0.1:%d/some/path/kvadrel/" % server.server_port
            for name in self.files + [""] + self.page.links:
                with urllib.request.urlopen(base + name) as answer:
                    self.assertEqual(answer.status, 200, name)
        finally:
            server.shutdown()

    def test_linksAreRelativeAndScriptsAreFiles(self):
        self.assertEqual(sorted(self.pages), ["index.en.html", "index.html"])
        for name, page in self.pages.items():
            for link in page.links:
                self.assertNotRegex(link, r"^/|://|^//", link)
                self.assertIn(link.split("?")[0], self.files + ["./"], link)
            self.assertEqual([s.split("?")[0] for s in page.scripts], ["kvadrel.js"], name)

    def test_policyAllowsNothingFromElsewhereAndNoEval(self):
        for name, page in self.pages.items():
            policy = page.policy
            self.assertIsNotNone(policy, name)
            self.assertIn("default-src 'self'", policy)
            # the one inline script, the language chooser of the Czech page, by its digest
            digests = ["'sha256-%s'" % base64.b64encode(hashlib.sha256(s.encode()).digest()).decode()
                       for s in page.inline]
            self.assertEqual(len(digests), 1 if name == "index.html" else 0, name)
            self.assertIn(" ".join(["script-src 'self'"] + digests + ["'wasm-unsafe-eval'"]), policy)
            self.assertNotIn("'unsafe-eval'", policy)
            self.assertNotIn("'unsafe-inline'", policy)
            self.assertNotRegex(policy, r"https?:|\*")
        with open(os.path.join(SITE, "kvadrel.js"), encoding="utf-8") as f:
            self.assertNotIn("new Function", f.read())

    def test_serviceWorkerCachesEveryFile(self):
        with open(os.path.join(SITE, "sw.js"), encoding="utf-8") as f:
            worker = f.read()
        cached = dict(re.findall(r"'([^']+)': '([0-9a-f]{64})'", re.search(r"const FILES = \{(.*)\};", worker).group(1)))
        wanted = {}
        for name in self.files:
            if name != "sw.js":
                with open(os.path.join(SITE, name), "rb") as f:
                    wanted["./" if name == "index.html" else "./" + name] = hashlib.sha256(f.read()).hexdigest()
        self.assertEqual(cached, wanted)
        self.assertRegex(worker, r"const VERSION = '[0-9a-f]{16}'")

    def test_manifestNamesTheIcons(self):
        with open(os.path.join(SITE, "manifest.webmanifest"), encoding="utf-8") as f:
            manifest = json.load(f)
        self.assertEqual(manifest["name"], "Kvadrel")
        for icon in manifest["icons"]:
            self.assertIn(icon["src"], self.files)
        self.assertEqual(manifest["start_url"], "./")

    def test_zipHoldsTheSite(self):
        with zipfile.ZipFile(ZIP) as z:
            self.assertEqual(sorted(z.namelist()), ["kvadrel/" + n for n in self.files])


if __name__ == "__main__":
    unittest.main(verbosity=2)
