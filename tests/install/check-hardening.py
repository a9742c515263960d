#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The hardening of the binaries Kvadrel ships, read from the binaries
themselves, so that no flag is lost without a failing test.
Usage: check-hardening.py FILE...
A FILE is a Linux program (ELF, read with readelf), a Windows program or
installer (PE, read with Debian's python3-pefile) or a Debian package, whose
programs in usr/bin are checked, by these tests and by devscripts'
hardening-check."""
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def readelf(option, path):
    return subprocess.run(["readelf", "--wide", option, path], capture_output=True, text=True, check=True).stdout


def elf_checks(path):
    """(what, holds) for a Linux program."""
    header, dynamic, segments = readelf("--file-header", path), readelf("--dynamic", path), readelf("--segments", path)
    symbols = readelf("--dyn-syms", path)
    stack = re.search(r"GNU_STACK\s.*\s(R?W?E?)\s+0x", segments)
    return [
        ("position-independent executable (PIE)",
         "DYN (" in header and re.search(r"FLAGS_1\).*\bPIE\b", dynamic) is not None),
        ("read-only relocations (RELRO)", "GNU_RELRO" in segments),
        ("immediate binding (BIND_NOW)", re.search(r"\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b", dynamic) is not None),
        ("non-executable stack", stack is not None and "E" not in stack.group(1)),
        ("stack protector (__stack_chk_fail)", re.search(r"\b__stack_chk_fail\b", symbols) is not None),
        ("no run-time search path", "RPATH" not in dynamic and "RUNPATH" not in dynamic),
    ]


def hardening_check(path):
    """devscripts' verdict. Two of its checks cannot pass here: Debian 12's
    C start files carry no CET note, so no program linked against them is
    marked for control-flow protection (nor is Debian's own /usr/bin/ls),
    however its own code was compiled; and the only fortifiable calls left in
    Kvadrel (memcpy, memmove) are the standard library's and Qt's copies of
    run-time sizes, which _FORTIFY_SOURCE cannot check, so the checker finds
    no __*_chk and calls the build unfortified."""
    run = subprocess.run(["hardening-check", "--nocfprotection", "--nofortify", path],
                         capture_output=True, text=True)
    print(run.stdout.rstrip())
    return [("hardening-check passes (but for the control-flow and fortify checks)", run.returncode == 0)]


def pe_checks(path):
    """(what, holds) for a Windows program."""
    import pefile  # Debian's python3-pefile, needed only here

    pe = pefile.PE(path)
    flags = pe.OPTIONAL_HEADER.DllCharacteristics
    wide = pe.OPTIONAL_HEADER.Magic == pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS
    relocations = pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
    names = dict(pefile.dll_characteristics)
    print(f"{path}: DllCharacteristics {flags:#06x}: "
          + ", ".join(name.replace("IMAGE_DLLCHARACTERISTICS_", "") for name, bit in pefile.dll_characteristics
                      if flags & bit))
    if b"NullsoftInst" in open(path, "rb").read():
        # An installer: NSIS's prebuilt stub, which has no relocations and no
        # stack protector; makensis sets the loader's flags.
        return [("installer: DEP (NX_COMPAT)", flags & names["IMAGE_DLLCHARACTERISTICS_NX_COMPAT"]),
                ("installer: Terminal Server aware (TSAWARE)",
                 flags & names["IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE"])]
    checks = [
        ("ASLR (DYNAMIC_BASE)", flags & names["IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE"]),
        # ASLR moves only an image that keeps its base relocations.
        ("base relocations kept", relocations.Size > 0
         and not pe.FILE_HEADER.Characteristics & pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_RELOCS_STRIPPED"]),
        ("DEP (NX_COMPAT)", flags & names["IMAGE_DLLCHARACTERISTICS_NX_COMPAT"]),
        ("Terminal Server aware (TSAWARE)", flags & names["IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE"]),
        # libssp's __stack_chk_fail, linked in only where a function is protected.
        ("stack protector (libssp's check linked in)", b"*** stack smashing detected ***" in open(path, "rb").read()),
        ("no DLL but Windows' own (libssp and the C++ runtime linked statically)",
         not any(re.match(rb"lib(ssp|gcc|stdc|winpthread)", entry.dll.lower())
                 for entry in pe.DIRECTORY_ENTRY_IMPORT)),
    ]
    if wide:
        checks.append(("high-entropy ASLR (HIGH_ENTROPY_VA)", flags & names["IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA"]))
    return checks


def checks_of(path, work):
    with open(path, "rb") as file:
        magic = file.read(4)
    if magic == b"\x7fELF":
        return elf_checks(path) + hardening_check(path)
    if magic[:2] == b"MZ":
        return pe_checks(path)
    if path.endswith(".deb"):
        root = Path(work) / Path(path).name
        subprocess.run(["dpkg-deb", "--extract", path, root], check=True)
        programs = sorted(str(program) for program in (root / "usr/bin").iterdir())
        return [("the package holds a program in usr/bin", bool(programs))] + [
            (f"{Path(program).name}: {what}", holds) for program in programs for what, holds in checks_of(program, work)]
    return [(f"{path} is an ELF or PE program or a .deb", False)]


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for path in sys.argv[1:]:
            for what, holds in checks_of(path, work):
                print(("ok: " if holds else "FAIL: ") + what)
                failures += not holds
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
