#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The portable zip of Kvadrel's Windows build, made afresh with cpack into a
temporary folder: one folder named like the zip, holding kvadrel.exe for the
build's processor, and the readme and the licence as Windows text (CR LF).
Usage: test-zip.py BUILD-DIR win64|win32 VERSION LICENCE-SOURCE"""
import struct
import subprocess
import sys
import tempfile
import zipfile

MACHINES = {"win64": 0x8664, "win32": 0x14C}  # IMAGE_FILE_MACHINE_AMD64, _I386


def machine(exe):
    """The processor a PE file is for, from its COFF header."""
    if exe[:2] != b"MZ":
        return None
    offset = struct.unpack_from("<I", exe, 0x3C)[0]
    if exe[offset:offset + 4] != b"PE\0\0":
        return None
    return struct.unpack_from("<H", exe, offset + 4)[0]


def main():
    build, arch, version, licence = sys.argv[1:5]
    failures = []

    def check(what, ok):
        print(("ok: " if ok else "FAIL: ") + what)
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as work:
        made = subprocess.run(["cpack", "-G", "ZIP", "--config", f"{build}/CPackConfig.cmake", "-B", work],
                              capture_output=True, text=True)
        if made.returncode:
            print(made.stdout, made.stderr)
            return 1
        name = f"kvadrel-{version}-{arch}"
        with zipfile.ZipFile(f"{work}/{name}.zip") as archive:
            files = {info.filename: archive.read(info) for info in archive.infolist() if not info.is_dir()}
    check("the zip holds kvadrel.exe, README.txt and LICENSE.txt in " + name + "/",
          sorted(files) == [f"{name}/{file}" for file in ("LICENSE.txt", "README.txt", "kvadrel.exe")])
    exe = files.get(f"{name}/kvadrel.exe", b"")
    check(f"kvadrel.exe is a Windows program for {arch}", machine(exe) == MACHINES[arch])
    for text in ("README.txt", "LICENSE.txt"):
        data = files.get(f"{name}/{text}", b"")
        check(f"{text}: every line ends in CR LF",
              data.endswith(b"\r\n") and data.count(b"\n") == data.count(b"\r\n"))
    readme = files.get(f"{name}/README.txt", b"").decode("utf-8", "replace")
    check("README.txt names the version and kvadrel.exe", f"Kvadrel {version}" in readme and "kvadrel.exe" in readme)
    with open(licence, "rb") as source:
        check("LICENSE.txt is the licence text",
              files.get(f"{name}/LICENSE.txt", b"").replace(b"\r\n", b"\n") == source.read())
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
