# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Kvadrel as a blind user hears it: Orca, in Czech, on the test's X display
(with a window manager), its speech captured as text. Each step of the table
is keys from where the step before left off, then what Orca must have said
(and must not have said) by the time it falls silent.

Run with /usr/bin/python3 (Debian's pyatspi and Orca live there):
    KVADREL=build/kvadrel /usr/bin/python3 tests/system/test_heard.py"""
import os
import re
import time
import unittest

os.environ.setdefault("KVADREL_DESKTOP", "x11wm")
import harness  # noqa: E402
import listener  # noqa: E402
from expected import ANNOUNCED, COLOUR_BOX_HINT, COLOUR_BOX_NAME, MAXIMUM_SAID  # noqa: E402
from harness import Kvadrel  # noqa: E402

TIME = re.compile(r"\d\d:\d\d:\d\d")
ORCA = "KP_Insert"  # Orca's modifier in its desktop layout


def orca(*keys):
    """An Orca command: keys with Orca's modifier held."""
    return ("orca", keys)


# (step, keys, what Orca must say, what it must not say): texts, or patterns.
STEPS = [
    ("start", [], ["Kvadrel rám", "Generuj tlačítko"], []),
    ("Tab to Barva", ["Tab"] * 5, ["Barva tlačítko"], []),
    *[(step, keys, [said], [TIME]) for step, keys, said in ANNOUNCED if step == "colour not chosen"],
    ("Tab to the colour box", ["Tab"], [f"{COLOUR_BOX_NAME} upravitelný rozbalovací seznam", COLOUR_BOX_HINT],
     ["Barva upravitelný"]),
    ("Down to black, then Barva", ["Down", "alt+b"], ["Barva čísel: černá"], []),
    ("Tab to the input list", ["Tab"], ["Vstupní čísla"], []),
    *[(step, keys, [said], [TIME]) for step, keys, said in ANNOUNCED if step != "colour not chosen"],
    ("maximum", ["alt+m"], [f"Maximum dialog {MAXIMUM_SAID}"], []),
    ("maximum, where am I", ["KP_Enter"], [MAXIMUM_SAID], []),
    ("maximum closes", ["Escape"], ["Kvadrel rám"], []),
    ("the status bar", [orca("KP_Enter", "KP_Enter")], ["stavová-lišta", "Čas:", TIME], ["nebyla nalezena"]),
    ("flat review on", ["KP_Subtract"], ["Zapíná se plošný náhled"], []),
    ("flat review, to the end", [orca("KP_Page_Up")], [], []),
    ("flat review, the last line", ["KP_Up"], [re.compile(r"tým Kvadrelu.*Čas: \d\d:\d\d:\d\d")], []),
    ("flat review off", ["KP_Subtract"], ["Opouští se plošný náhled"], []),
    ("the menu with its shortcuts", ["alt+a"], ["Generuj Ctrl+G"], []),
    ("Esc closes the menu", ["Escape"], ["Akce"], []),
    ("Esc leaves the menu bar", ["Escape"], ["Vstupní čísla"], []),
    ("F10 enters the menu bar", ["F10"], ["Akce"], []),
    ("Esc leaves it", ["Escape"], ["Vstupní čísla"], []),
    ("help", ["F1"], ["Nápověda dialog", "Aplikace:"], []),
    ("help closes", ["Escape"], ["Kvadrel rám"], []),
    ("ten quiet seconds: the clock is not read out", [("sleep", 10)], [], [TIME]),
]


def press(key):
    if isinstance(key, tuple) and key[0] == "orca":
        harness.xdotool("keydown", ORCA)
        harness.xdotool("key", *key[1])
        harness.xdotool("keyup", ORCA)
    elif isinstance(key, tuple):
        time.sleep(key[1])
    else:
        harness.xdotool("key", key)


def found(expected, said):
    return expected.search(said) if isinstance(expected, re.Pattern) else expected in said


class Heard(unittest.TestCase):
    def test_steps(self):
        desktop = harness.X11WindowManagerDesktop()
        self.addCleanup(desktop.close)
        reader = listener.Orca(desktop)
        self.addCleanup(reader.close)
        k = Kvadrel(desktop, "cs_CZ.UTF-8")
        self.addCleanup(k.close)
        for step, keys, must, must_not in STEPS:
            with self.subTest(step):
                if keys:  # the start is heard from Orca's own start on
                    reader.mark()
                for key in keys:
                    press(key)
                try:
                    harness.wait_until(lambda: all(found(words, reader.said()) for words in must), "Orca")
                except AssertionError:
                    pass  # the assertions below say what is missing
                said = reader.wait_quiet()  # and whatever it says after
                print(f"{step}: {said!r}", flush=True)
                if not all(found(words, said) for words in must):
                    print(f"Orca's debug log, its end:\n{reader.debug_tail()}", flush=True)
                for words in must:
                    self.assertTrue(found(words, said), f"Orca should have said {words!r} at '{step}': {said!r}")
                for words in must_not:
                    self.assertFalse(found(words, said), f"Orca should not have said {words!r} at '{step}': {said!r}")


if __name__ == "__main__":
    harness.in_own_session_bus()
    unittest.main()
