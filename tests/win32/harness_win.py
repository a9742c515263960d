# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the built kvadrel.exe as a person starts it on Windows, under Wine:
on an Xvfb display of its own, in a Wine prefix of its own, driven by
xdotool, its windows read back by the Win32 reader peek.exe (run in the same
prefix, under the same LANG), as Windows UI automation reads them.

Every process started here is ended at the end: the program, the prefix's
wineserver (wineserver -k), Xvfb; the temporary directory is removed."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))
import harness  # noqa: E402  (the Linux system tests' X helpers)
from harness import start, wait_until, xdotool  # noqa: E402,F401

EXE = os.environ.get("KVADREL_EXE", "build-windows-x64/kvadrel.exe")
PEEK = os.environ.get("KVADREL_PEEK", "build-windows-x64/tests/win32/peek.exe")
WINE_RUN = os.environ.get("KVADREL_WINE", os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine-run"))
ARCH = os.environ.get("KVADREL_WINE_ARCH", "x64")
TEMPLATE = os.environ.get("KVADREL_WINE_TEMPLATE", "build-windows-x64/wine-template")
WEB_ADDRESS = os.environ.get("KVADREL_WEB_ADDRESS", "https://kvadrel.cz/")
LOADER = {"x64": "/usr/lib/wine/wine64", "x86": "/usr/lib/wine/wine"}[ARCH]
# The 32-bit program read by the 64-bit build's reader where that is built
# (as a 64-bit screen reader reads it on 64-bit Windows): a 32-bit one starts
# for every reading, which under an emulator takes seconds.
if ARCH == "x86" and os.path.isfile(os.environ.get("KVADREL_PEEK64", "")):
    PEEK, PEEK_LOADER = os.environ["KVADREL_PEEK64"], "/usr/lib/wine/wine64"
else:
    PEEK_LOADER = LOADER
SERVER = "/usr/lib/wine/wineserver"
PEEK_UNANSWERED = 75  # peek.exe's status when the program let a message wait 2 s
FAKE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system", "fake")


def skip_unless_wine_runs():
    """Ends the test program with status 77 (CTest: skipped), saying why,
    when this machine cannot run Windows programs of this architecture;
    else takes the variables the loader needs here (under an emulator) into
    the environment every Wine process of the test inherits."""
    check = subprocess.run([WINE_RUN, ARCH, TEMPLATE, "--environment"], capture_output=True, text=True)
    if check.returncode == 77:
        print(check.stdout.strip())
        sys.exit(77)
    check.check_returncode()
    os.environ.update(line.split("=", 1) for line in check.stdout.splitlines())


class Desktop:
    """An Xvfb display shared by the program runs of one test module."""

    def __init__(self):
        harness._libc.prctl(harness._PR_SET_CHILD_SUBREAPER, 1)
        self.processes = []
        self.tmp = tempfile.mkdtemp(prefix="kvadrel-wintest-")
        self.display = self._start_xvfb()

    def _start_xvfb(self):
        self.processes.append(harness.start_xvfb())
        harness.bind_letters("áčďéěíňóřšťúůýž")  # the Czech letters, typed into the colour box
        return os.environ["DISPLAY"]

    def close(self):
        harness.stop(self.processes)
        shutil.rmtree(self.tmp, ignore_errors=True)

def lines(text):
    """An edit control's lines, counted as the program's memo counts them:
    each ends in CR LF, and a last CR LF ends the last line, it does not
    start another."""
    found = text.split("\r\n")
    return found[:-1] if len(found) > 1 and found[-1] == "" else found


class Kvadrel(harness.ProgramRun):
    """One run of kvadrel.exe under a LANG, in a prefix of its own, with a
    fake xdg-open first on PATH (Wine's winebrowser hands addresses to it).
    `settings`: (key, name, type, value) of the user's registry, set in the
    prefix before the program starts (as `reg add` takes them)."""

    def __init__(self, desktop, lang, settings=()):
        self.desktop = desktop
        self.home = tempfile.mkdtemp(dir=desktop.tmp)
        self.web_log = os.path.join(self.home, "xdg-open.log")
        prefix = os.path.join(self.home, "prefix")
        subprocess.run([WINE_RUN, ARCH, TEMPLATE, "--prefix", prefix], check=True)
        env = {name: value for name, value in os.environ.items()
               if not name.startswith("LC_") and name != "LANGUAGE"}
        env.update(WINEPREFIX=prefix, WINEDLLOVERRIDES="mscoree,mshtml=", WINEDEBUG="-all", LANG=lang,
                   DISPLAY=desktop.display, KVADREL_WEB_LOG=self.web_log)
        env["PATH"] = os.path.abspath(FAKE) + ":" + env["PATH"]
        self.env = env
        if settings:
            self._import(settings)
        self.stderr = open(os.path.join(self.home, "stderr"), "w+")
        self.process = start([LOADER, os.path.abspath(EXE)], env=env, cwd=self.home,
                             stdout=subprocess.DEVNULL, stderr=self.stderr)
        wait_until(lambda: self._alive() and self.form("TForm1")["visible"] and self.x_window("Kvadrel"),
                   "the main window", timeout=60)

    def _import(self, settings):
        """The settings in one `reg import`, under the program's LANG as every
        Wine process of a run: one Wine process, not one for each value."""
        lines = ["Windows Registry Editor Version 5.00", ""]
        for key in dict.fromkeys(key for key, _, _, _ in settings):
            lines.append("[" + key.replace("HKCU\\", "HKEY_CURRENT_USER\\", 1) + "]")
            for _, name, kind, value in (s for s in settings if s[0] == key):
                data = f"dword:{value:08x}" if kind == "REG_DWORD" else \
                    '"' + str(value).replace("\\", "\\\\").replace('"', '\\"') + '"'
                lines.append(f'"{name}"={data}')
            lines.append("")
        reg = os.path.join(self.home, "settings.reg")
        with open(reg, "w", encoding="utf-16", newline="\r\n") as out:
            out.write("\n".join(lines))
        done = subprocess.run([LOADER, "reg", "import", os.path.basename(reg)], env=self.env, cwd=self.home,
                              capture_output=True, text=True, errors="replace",
                              timeout=harness.bound(3 * harness.TIMEOUT))
        if done.returncode != 0:
            raise AssertionError(f"reg import ended with status {done.returncode}: {done.stdout}{done.stderr}")

    def _alive(self):
        if self.process.poll() is not None:
            raise AssertionError(f"kvadrel.exe ended with status {self.process.returncode}")
        return True

    # Reading what UI automation reads

    def forms(self):
        """The program's top-level windows by class, as peek.exe reads them."""
        return {form["class"]: form for form in self.windows()}

    def windows(self):
        """The program's top-level windows, as peek.exe reads them."""
        return self.windows_of()

    def windows_of(self, *classes):
        """The top-level windows of these classes (the program's forms if
        none), as peek.exe reads them."""
        # Into a file, not a pipe: Wine's services that a Wine process
        # starts inherit its standard output and would hold a pipe open.
        # A start of Wine that fails now and then is tried again; a program
        # slow to answer (on a busy machine) is asked again until the
        # harness's bound, and past it counts as hung.
        failures = 0
        patience = harness.bound()
        deadline = time.monotonic() + patience
        while True:
            with open(os.path.join(self.home, "peek.json"), "w+") as output, \
                    open(os.path.join(self.home, "peek.err"), "w+") as errors:
                ran = subprocess.run([PEEK_LOADER, os.path.abspath(PEEK), *classes], env=self.env, cwd=self.home,
                                     stdout=output, stderr=errors, timeout=patience)
                output.seek(0)
                errors.seek(0)
                if ran.returncode == 0:
                    return json.load(output)
                if ran.returncode == PEEK_UNANSWERED:
                    if time.monotonic() > deadline:
                        raise AssertionError(f"kvadrel.exe has answered no message for {patience:.0f} s")
                    continue
                failure = f"peek.exe ended with status {ran.returncode}: {errors.read()[-1000:]}"
                print(failure, file=sys.stderr)
                failures += 1
                if failures == 3:
                    raise AssertionError(failure)

    def form(self, name):
        return self.forms().get(name) or {"visible": False, "controls": []}

    @staticmethod
    def control(form, kind, text=None, rect=None):
        """The form's first control of this class (any case) with this text or place."""
        for control in form["controls"]:
            if control["class"].lower() == kind.lower() and text in (None, control["text"]) \
                    and rect in (None, control["rect"]):
                return control
        raise AssertionError(f"no {kind} {text or rect} in {form.get('title')}")

    def lists(self, main=None):
        """The lines of the input and of the output list."""
        main = main or self.form("TForm1")
        return (lines(self.control(main, "Edit", rect=[8, 8, 153, 217])["text"]),
                lines(self.control(main, "Edit", rect=[252, 8, 153, 217])["text"]))

    @staticmethod
    def x_window(title):
        found = harness.visible_windows(title)
        return found[0] if found else None

    # Acting as a person

    @staticmethod
    def click(form, x, y):
        """A click at client pixel (x, y) of the form."""
        xdotool("mousemove", str(form["origin"][0] + x), str(form["origin"][1] + y), "click", "1")

    def click_control(self, form, control):
        x, y, width, height = control["rect"]
        self.click(form, x + width // 2, y + height // 2)

    def activate(self, name, spot):
        """Makes the form active on the Windows side, as a person does without
        a window manager: a click on a free spot of it. Keys reach the active
        window only while the pointer rests on one of the program's windows
        (Xvfb's focus follows the pointer): it stays on the spot."""
        def active():
            form = self.form(name)
            self.click(form, *spot)
            return self.form(name)["active"]

        try:
            wait_until(active, f"{name} to become active")
        except AssertionError:
            raise AssertionError(f"{name} does not become active: {json.dumps(self.forms(), ensure_ascii=False)}")

    @staticmethod
    def keys(*keys):
        xdotool("key", "--delay", "30", *keys)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        subprocess.run([SERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run([SERVER, "-w"], env=self.env, stderr=subprocess.DEVNULL)
        self.stderr.close()
        harness.reap_orphans(spare={process.pid for process in self.desktop.processes})
        shutil.rmtree(self.home, ignore_errors=True)
