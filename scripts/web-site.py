#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finishes the browser build's site folder and packs it.

    web-site.py SW.js SITE ZIP

Writes SITE/sw.js from SW.js with the site's files (relative addresses, so
the site works from any path), the SHA-256 of each, and a version drawn from
their contents, then
packs SITE into ZIP with fixed times, so the same build gives the same zip.
"""
import hashlib
import os
import re
import sys
import zipfile


def name_by_contents(site, page):
    """Gives the page's stylesheet and script addresses their contents' digest
    (kvadrel.css?v=...): a browser that keeps a file in a cache of its own
    by address (Firefox's stylesheets) cannot hand a page of one build the
    file of another."""
    page = os.path.join(site, page)
    with open(page, encoding="utf-8") as f:
        text = f.read()

    def versioned(m):
        with open(os.path.join(site, m.group(2)), "rb") as f:
            return '%s="%s?v=%s"' % (m.group(1), m.group(2), hashlib.sha256(f.read()).hexdigest()[:16])

    text = re.sub(r'(href|src)="(kvadrel\.(?:css|js))(?:\?v=[0-9a-f]+)?"', versioned, text)
    with open(page, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    template, site, zip_path = sys.argv[1:]
    for page in os.listdir(site):
        if re.fullmatch(r"index(\.\w+)?\.html", page):
            name_by_contents(site, page)  # each language's page
    names = sorted(n for n in os.listdir(site) if n != "sw.js" and os.path.isfile(os.path.join(site, n)))
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(f.read())
    def sha256(name):
        with open(os.path.join(site, name), "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()

    # The page is cached as ./, the address it is opened by.
    files = {("./" if n == "index.html" else "./" + n): sha256(n) for n in names}
    with open(template, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace(
        "/*@FILES@*/", ", ".join("'%s': '%s'" % item for item in sorted(files.items())))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8", newline="\n") as out:
        out.write(worker)
    with zipfile.ZipFile(zip_path + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
        for name in sorted(names + ["sw.js"]):
            info = zipfile.ZipInfo("kvadrel/" + name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(site, name), "rb") as f:
                z.writestr(info, f.read())
    os.replace(zip_path + ".tmp", zip_path)


if __name__ == "__main__":
    main()
