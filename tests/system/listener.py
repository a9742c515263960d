# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real screen reader on the test's desktop: Debian's Orca, in Czech, its
speech written as text to a file by speech-dispatcher's generic module
instead of a voice. What Orca says is read back from that file, one
utterance a line."""
import os
import subprocess
import time

import harness
from harness import start, wait_until

SPEECHD_CONF = """AudioOutputMethod "alsa"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "cs"
"""
# The module is given each text in $DATA, in UTF-8; it appends it as a line.
# (A module without a voice does not start.)
FILE_MODULE = """GenericExecuteSynth "printf %s \\'$DATA\\' >> {spoken}; echo >> {spoken}"
GenericLanguage "cs" "cs" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "cs" "MALE1" "cs"
AddVoice "en" "MALE1" "en"
"""


class Orca:
    """Orca and its speech server, started on the desktop's display and
    accessibility bus with a home of their own; close() ends both."""

    def __init__(self, desktop):
        self.processes = []
        self.home = os.path.join(desktop.tmp.name, "orca-home")
        runtime = os.path.join(self.home, "runtime")
        config = os.path.join(self.home, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        os.makedirs(runtime, 0o700)
        self.spoken = os.path.join(self.home, "spoken.txt")
        open(self.spoken, "w").close()
        with open(os.path.join(self.home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\n")  # a sound device that plays nothing
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(config, "modules", "file.conf"), "w") as module:
            module.write(FILE_MODULE.format(spoken=self.spoken))
        socket = os.path.join(runtime, "speechd.sock")
        env = {name: value for name, value in os.environ.items() if not name.startswith("LC_")}
        env.update(HOME=self.home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   LANG="cs_CZ.UTF-8", SPEECHD_ADDRESS=f"unix_socket:{socket}", GTK_A11Y="none")
        self.log = open(os.path.join(self.home, "speechd.log"), "w")
        self.processes.append(start(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-S", socket],
                                    env=env, stdout=self.log, stderr=subprocess.STDOUT))
        wait_until(lambda: os.path.exists(socket), "speech-dispatcher's socket")
        prefs = os.path.join(self.home, "orca")
        os.makedirs(prefs)
        self.debug = os.path.join(self.home, "orca-debug.txt")
        self.processes.append(start(["orca", "-u", prefs, "--debug-file", self.debug], env=env,
                                    stdout=self.log, stderr=subprocess.STDOUT))
        wait_until(lambda: "Čtečka obrazovky zapnuta" in self.all_said(), "Orca to start", 60)
        self.mark()

    def all_said(self):
        with open(self.spoken, encoding="utf-8", errors="replace") as spoken:
            return spoken.read()

    def mark(self):
        """From here on, said() returns what Orca says after this call."""
        self._mark = len(self.all_said())

    def said(self):
        return self.all_said()[self._mark:]

    def wait_quiet(self, quiet=1.5, timeout=harness.TIMEOUT):
        """Waits until Orca has said nothing new for `quiet` seconds: what a
        key makes it say has all been said by then."""
        deadline = time.monotonic() + harness.bound(timeout)
        last, since = self.said(), time.monotonic()
        while time.monotonic() - since < quiet:
            if time.monotonic() > deadline:
                raise AssertionError("Orca did not fall silent")
            time.sleep(0.1)
            now = self.said()
            if now != last:
                last, since = now, time.monotonic()
        return last

    def wait_for(self, words, what):
        return wait_until(lambda: words in self.said() and self.said(), f"Orca to say '{words}' ({what})")

    def debug_tail(self, lines=150):
        """The end of Orca's debug log: the events it had seen and what it
        made of them, for a step where it did not say what it should."""
        with open(self.debug, encoding="utf-8", errors="replace") as debug:
            return "".join(debug.readlines()[-lines:])

    def close(self):
        harness.stop(self.processes)
        self.log.close()
