# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built kvadrel.exe under Wine on a private X server, driven by real
keystrokes and clicks, read back through Win32 by peek.exe. Each class is one
run of the program (starting Wine is slow); its cases run in the order of
their numbers and share that run's state.

    KVADREL_EXE=... KVADREL_PEEK=... /usr/bin/python3 tests/win32/test_kvadrel_win.py [Class]"""
import collections
import os
import sys
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
import harness_win as hw  # noqa: E402
from harness_win import Kvadrel, WEB_ADDRESS, lines, wait_until  # noqa: E402
import commands  # noqa: E402
import storm  # noqa: E402
from expected import (BLANK, COLOURS, CTRL_ALT_KEYS, FIRST_NUMBERS, ITEM_COLOURS, SAME_KEYS,  # noqa: E402
                      TEXT_CONTRAST, TEXTS, WHITE, ascending, average, contrast, descending, maximum, mnemonic_of)

PURPLE = (128, 0, 128)
INPUT_RECT, OUTPUT_RECT = [8, 8, 153, 217], [252, 8, 153, 217]
# Free spots of each window's client area, where a click only activates it;
# the main window's lies below the help window, the others above the main one.
FREE_SPOT = {"TForm1": (247, 215), "TForm2": (4, 4), "TForm3": (10, 10)}

# Styles (winuser.h)
WS_VSCROLL, WS_HSCROLL, WS_TABSTOP = 0x200000, 0x100000, 0x10000
ES_MULTILINE, ES_AUTOVSCROLL, ES_READONLY = 0x4, 0x40, 0x800
BS_DEFPUSHBUTTON, SS_CENTER = 0x1, 0x1

desktop = hw.harness.ModuleDesktop(hw.Desktop)
setUpModule, tearDownModule = desktop.start, desktop.close


def time_texts(lang, start, end):
    """What the clock may show between two moments, in the user's long time
    format as Windows writes it for cs-CZ (H:mm:ss) and en-US (h:mm:ss tt)."""
    texts = set()
    for moment in range(int(start), int(end) + 1):
        t = time.localtime(moment)
        if lang.startswith("cs"):
            texts.add(f"{t.tm_hour}:{t.tm_min:02}:{t.tm_sec:02}")
        else:
            texts.add(f"{(t.tm_hour + 11) % 12 + 1}:{t.tm_min:02}:{t.tm_sec:02} {'AM' if t.tm_hour < 12 else 'PM'}")
    return texts


class Run(unittest.TestCase):
    """One program run shared by the cases of a subclass."""

    LANG = "cs_CZ.UTF-8"
    SEPARATOR = ","
    T = TEXTS["cs"]  # the words of the interface's language, which Wine takes from LANG

    @classmethod
    def setUpClass(cls):
        cls.k = Kvadrel(desktop, cls.LANG)

    @classmethod
    def tearDownClass(cls):
        cls.k.close()

    def main(self):
        return self.k.form("TForm1")

    def activate(self, name="TForm1"):
        self.k.activate(name, FREE_SPOT[name])

    def lists(self):
        return self.k.lists()

    def click_command(self, caption):
        self.k.click_control(self.main(), self.k.control(self.main(), "Button", caption))

    def wait_for_output(self, expected, what):
        try:
            wait_until(lambda: self.k.lists()[1] == expected, what)
        except AssertionError:
            self.assertEqual(self.k.lists()[1], expected, what)

    def clock(self):
        return self.k.control(self.main(), "Static", rect=[360, 233, 42, 13])["text"]

    def check_average_and_clock(self):
        k = self.k
        self.activate()
        inputs = k.lists()[0]
        k.keys(mnemonic_of(self.T, "average"))
        self.wait_for_output(average(inputs, self.SEPARATOR), "the average")
        earlier = time.time() - 1  # the clock ticks every 100 ms
        shown = self.clock()
        self.assertIn(shown, time_texts(self.LANG, earlier, time.time()))

    def open_help(self, *keys):
        self.activate()
        self.k.keys(*(keys or ["F1"]))
        return wait_until(lambda: (lambda f: f["visible"] and f["active"] and f)(self.k.form("TForm2")),
                          "the help window in front")

    def check_closing_with_help_open(self, close):
        self.open_help()
        close()
        self.assertEqual(self.k.wait_for_exit(), 0)

    def colour_pixels(self, colour):
        """How many pixels of this colour each list shows on the screen."""
        self.activate()  # the pointer off the lists
        main = self.main()
        counts = []
        for x, y, width, height in (INPUT_RECT, OUTPUT_RECT):
            rows = hw.harness.screenshot(main["origin"][0] + x, main["origin"][1] + y, width, height)
            counts.append(sum(row.count(colour) for row in rows))
        return counts


class CzechRun(Run, commands.EveryWay):
    LANG = "cs_CZ.UTF-8"

    def test_1_startup_showsTheFirstNumbersInFixedWindows(self):
        forms = self.k.forms()
        # The help and Maximum windows are made when first shown.
        self.assertEqual(sorted(forms), ["TForm1"])
        main = forms["TForm1"]
        self.assertEqual((main["title"], main["visible"], main["client"], main["sizable"], main["minimize"],
                          main["maximize"], main["sysmenu"]), ("Kvadrel", True, [410, 248], False, True, False, True))
        self.assertTrue(main["menu"])
        self.assertEqual(self.k.lists(main), (FIRST_NUMBERS, BLANK))
        for rect in (INPUT_RECT, OUTPUT_RECT):
            style = self.k.control(main, "Edit", rect=rect)["style"]
            # Scrolling on (without a bar): an edit without it refuses lines beyond its height.
            self.assertEqual(style & (ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL),
                             ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, f"list at {rect}: read-only, no scroll bars")
        # Buttons, colour box and labels: text and place as designed; the
        # controls Tab reaches in the order it reaches them.
        caption = {name: text for name, _, _, text, *_ in self.T["commands"]}
        placed = [("Button", caption["generate"], [168, 8, 75, 25]), ("Button", caption["ascending"], [168, 40, 75, 25]),
                  ("Button", caption["descending"], [168, 72, 75, 25]), ("Button", caption["average"], [168, 104, 75, 25]),
                  ("Button", caption["maximum"], [168, 136, 75, 25]), ("Button", self.T["colour"], [168, 168, 75, 25]),
                  ("Static", self.T["clock_caption"], [296, 233, 25, 13]), ("Static", self.T["credit"], [8, 233, 117, 13])]
        for kind, text, rect in placed:
            with self.subTest(control=text):
                self.assertEqual(self.k.control(main, kind, text)["rect"], rect)
        combo = self.k.control(main, "ComboBox")
        self.assertEqual((combo["text"], combo["items"], combo["selection"]), (self.T["colour_start"], self.T["colours"], -1))
        self.assertEqual(combo["rect"][:3], [168, 200, 73])
        self.assertIn(self.clock(), {"24:00:00"} | time_texts(self.LANG, time.time() - 2, time.time()))
        tab_stops = [c["rect"][:2] for c in main["controls"] if c["style"] & WS_TABSTOP]
        self.assertEqual(tab_stops, [[168, 8], [168, 40], [168, 72], [168, 104], [168, 136], [168, 168],
                                     [168, 200], INPUT_RECT[:2], OUTPUT_RECT[:2]])
        self.check_secondary_windows_once_shown()

    def check_secondary_windows_once_shown(self):
        k = self.k
        help_ = self.open_help()
        self.assertEqual((help_["title"], help_["client"], help_["sizable"], help_["minimize"], help_["maximize"],
                          help_["sysmenu"]), (self.T["help"], [381, 208], False, False, False, True))
        memo = k.control(help_, "Edit", rect=[8, 8, 369, 161])
        self.assertEqual(memo["style"] & (ES_READONLY | WS_VSCROLL), ES_READONLY | WS_VSCROLL)
        self.assertIn(WEB_ADDRESS, lines(memo["text"])[4], "the help text set before the window was made")
        self.assertEqual(lines(memo["text"])[6], self.T["help_lines"][6])
        self.assertEqual(k.control(help_, "Button", self.T["back"])["rect"], [96, 180, 75, 25])
        self.assertEqual(k.control(help_, "Button", self.T["back"])["style"] & 0xF, BS_DEFPUSHBUTTON)
        self.assertEqual(k.control(help_, "Button", "&Web")["rect"], [208, 180, 75, 25])
        k.keys("Escape")
        wait_until(lambda: not k.form("TForm2")["visible"], "Esc to hide the help window")

        self.activate()
        k.keys("alt+m")
        result = wait_until(lambda: (lambda f: f["visible"] and f)(k.form("TForm3")), "the Maximum window")
        self.assertEqual((result["title"], result["client"], result["sizable"], result["minimize"],
                          result["maximize"], result["sysmenu"]), ("Maximum", [194, 144], False, False, False, True))
        label = k.control(result, "Static", rect=[40, 40, 117, 90])
        self.assertEqual((label["text"], label["style"] & 0x1F), (maximum(FIRST_NUMBERS)[0], SS_CENTER))
        self.close_maximum("Escape")

    def expected_output(self, name, expected):
        if name == "average":  # in the locale's format, whatever the language
            return lambda lines: average(lines, self.SEPARATOR)
        return expected

    def check_maximum_window(self, inputs):
        result = wait_until(lambda: (lambda f: f["visible"] and f)(self.k.form("TForm3")), "the Maximum window")
        self.assertEqual(self.k.control(result, "Static", rect=[40, 40, 117, 90])["text"], maximum(inputs)[0])
        self.assertTrue(self.k.control(result, "Static", self.T["maximum"]))
        self.assertFalse(self.main()["enabled"], "the main window takes no input while Maximum shows")

    def close_maximum(self, way):
        k = self.k
        self.activate("TForm3")
        if way == "close box":
            hw.harness.press_close_box(wait_until(lambda: k.x_window("Maximum"), "Maximum on the screen"))
        else:
            k.keys(way)
        wait_until(lambda: not k.form("TForm3")["visible"], f"the Maximum window to close by {way}")
        wait_until(lambda: self.main()["enabled"], "the main window to take input again")

    def test_3_shortcuts_winWithTheFocusInTheColourBox(self):
        k = self.k
        self.activate()
        k.click_control(self.main(), k.control(self.main(), "ComboBox"))
        wait_until(lambda: k.control(self.main(), "ComboBox")["focused"], "the colour box to have the focus")
        before = k.control(self.main(), "ComboBox")["text"]
        inputs = k.lists()[0]
        k.keys("ctrl+g")
        inputs = wait_until(lambda: k.lists()[0] != inputs and k.lists()[0], "Ctrl+G from the colour box")
        k.keys("ctrl+Insert")
        self.wait_for_output(ascending(inputs), "Ctrl+Ins from the colour box")
        k.keys("shift+Insert")
        self.wait_for_output(descending(inputs), "Shift+Ins from the colour box")
        combo = k.control(self.main(), "ComboBox")
        self.assertEqual((combo["text"], combo["focused"]), (before, True), "the colour box pasted nothing")
        k.keys("F1")
        wait_until(lambda: k.form("TForm2")["visible"], "F1 from the colour box")
        k.keys("Escape")
        wait_until(lambda: not k.form("TForm2")["visible"], "Esc to hide the help window")

    def test_4_averageAndClock_useTheLocalesFormats(self):
        self.check_average_and_clock()

    def test_5_maximumWindow_isModalWhileTheClockTicks(self):
        k = self.k
        for way in ("Escape", "alt+F4", "close box"):
            with self.subTest(closed_by=way):
                inputs = k.lists()[0]
                self.activate()
                k.keys("alt+m")
                self.check_maximum_window(inputs)
                k.click_control(self.main(), k.control(self.main(), "Button", self.T["commands"][0][3]))  # ignored
                ticked = self.clock()
                wait_until(lambda: self.clock() != ticked, "the clock to tick behind the Maximum window")
                self.assertTrue(k.form("TForm3")["visible"])
                self.close_maximum(way)
                self.assertEqual(k.lists(), (inputs, maximum(inputs)))

    def test_6_colour_appliesTheChosenItemOnly(self):
        k = self.k
        self.activate()
        self.assertEqual(self.colour_pixels(PURPLE), [0, 0])
        colour = "alt+" + self.T["colour"][1].lower()
        k.keys(colour)  # the start text in the box: no item chosen, nothing changes
        k.keys(mnemonic_of(self.T, "ascending"))
        self.wait_for_output(ascending(k.lists()[0]), "the ordering after the colour button")
        self.assertEqual(self.colour_pixels(PURPLE), [0, 0])

        k.click_control(self.main(), k.control(self.main(), "ComboBox"))
        k.keys(*["Down"] * 6)
        combo = wait_until(lambda: (lambda c: c["selection"] == 5 and c)(k.control(self.main(), "ComboBox")),
                           "the sixth colour chosen")
        self.assertEqual(combo["text"], self.T["colours"][5])
        k.keys(colour)
        wait_until(lambda: all(count > 20 for count in self.colour_pixels(PURPLE)), "purple numbers in both lists")

        k.click_control(self.main(), k.control(self.main(), "ComboBox"))
        k.keys("ctrl+a", "x", "y", "Return")  # a text that is no item
        k.keys(colour, mnemonic_of(self.T, "descending"))
        self.wait_for_output(descending(k.lists()[0]), "the ordering after the typed text")
        self.assertTrue(all(count > 20 for count in self.colour_pixels(PURPLE)), "still purple")
        combo = k.control(self.main(), "ComboBox")
        self.assertEqual((combo["text"], combo["items"]), ("xy", self.T["colours"]), "the colour box never grows")

    def test_6b_colour_namesItsItemByTextOrLetterInEitherCase(self):
        k = self.k
        shown = PURPLE  # as the case before left it
        colours = self.T["colours"]
        for text, item in self.T["colour_cases"]:
            with self.subTest(text=text):
                k.click_control(self.main(), k.control(self.main(), "ComboBox"))
                k.keys("ctrl+a", "BackSpace", *hw.harness.key_names(text))
                wait_until(lambda: k.control(self.main(), "ComboBox")["text"] == text, f'"{text}" typed')
                k.keys("alt+" + self.T["colour"][1].lower())
                if item is not None:
                    # The lists may have the item's colour already: the box
                    # selecting the item shows the press handled.
                    wait_until(lambda: k.control(self.main(), "ComboBox")["selection"] == item,
                               f"{colours[item]} chosen")
                    shown = ITEM_COLOURS[item]
                    wait_until(lambda: all(count > 20 for count in self.colour_pixels(shown)), f"{colours[item]} lists")
                else:
                    k.keys(mnemonic_of(self.T, "ascending"))
                    self.wait_for_output(ascending(k.lists()[0]), "the ordering after the colour button")
                    k.keys(mnemonic_of(self.T, "descending"))
                    self.wait_for_output(descending(k.lists()[0]), "the ordering after the colour button")
                    self.assertTrue(all(count > 20 for count in self.colour_pixels(shown)), "the colour stays")
                combo = k.control(self.main(), "ComboBox")
                self.assertEqual((combo["text"], combo["selection"]),
                                 (text, -1) if item is None else (colours[item], item))

    def test_6c_ctrlAlt_runsNoMnemonicFromTheColourBox(self):
        k = self.k
        self.activate()
        k.keys(mnemonic_of(self.T, "average"))  # the average stands in the output list: an ordering would show
        inputs = k.lists()[0]
        self.wait_for_output(average(inputs, self.SEPARATOR), "the average")
        k.click_control(self.main(), k.control(self.main(), "ComboBox"))
        k.keys("ctrl+a", "BackSpace", *CTRL_ALT_KEYS, "q")
        wait_until(lambda: k.control(self.main(), "ComboBox")["text"] == "q", "the keys to be handled")
        end = time.monotonic() + 0.5  # a command would come with its key's message: watch a moment
        while time.monotonic() < end:
            self.assertEqual(k.lists(), (inputs, average(inputs, self.SEPARATOR)), "Ctrl+Alt ran a command")
        self.assertIsNone(k.process.poll(), "Ctrl+Alt+K ended the program")

    def test_7_konec_endsTheProgramWithHelpOpen(self):
        def konec():
            self.activate()
            self.k.keys(self.T["end"])

        self.check_closing_with_help_open(konec)


class EnglishStartRun(CzechRun):
    """CzechRun's cases with English as the Windows language."""

    LANG = "en_US.UTF-8"
    SEPARATOR = "."
    T = TEXTS["en"]


# Cases Wine cannot show. Under Wine 8 the keys typed while the colour list
# is dropped down never reach the list (Down does not move its highlight)
# and Enter presses the default button; the program's message loop hands
# Enter and Esc of a dropped list to the list (TApplication::PreProcess),
# which Windows' own combo box would do as well.
UNDER_WINE = {"Return picks from the dropped colour list": "Wine's dropped list takes no keys"}


class SameKeysRun(Run):
    """Keys that once did different things on different front-ends."""

    def state(self, holds):
        k = self.k
        now = {
            "maximum": lambda: k.form("TForm3")["visible"],
            "help": lambda: k.form("TForm2")["visible"],
            "inputs": lambda: k.lists()[0],
            "colour box picked": lambda: k.control(self.main(), "ComboBox")["text"] in COLOURS,
            "menu bar": lambda: self.main()["inMenu"],
        }
        return {name: now[name]() for name in holds}

    def barrier(self):
        """Every key sent has been handled: the clock has ticked twice since."""
        for _ in range(2):
            ticked = self.clock()
            wait_until(lambda: self.clock() != ticked, "the clock to tick")

    def test_keys_doTheSameOnEveryFrontEnd(self):
        k = self.k
        for case, control, keys, holds in SAME_KEYS:
            with self.subTest(case):
                if case in UNDER_WINE:
                    self.skipTest(UNDER_WINE[case])
                self.activate()
                if control == "sColor":
                    k.click_control(self.main(), k.control(self.main(), "ComboBox"))
                    wait_until(lambda: k.control(self.main(), "ComboBox")["focused"], "the colour box to have the focus")
                for key in keys:
                    k.keys(key)
                    if key == "alt+m":  # the keys after it are typed into the window it opens
                        wait_until(lambda: k.form("TForm3")["active"], "the Maximum window in front")
                self.barrier()
                self.assertEqual(self.state(holds), holds)
                # back to the start for the next case
                for window in ("TForm3", "TForm2"):  # Maximum, help
                    if k.form(window)["visible"]:
                        self.activate(window)
                        k.keys("Escape")
                        wait_until(lambda: not k.form(window)["visible"], f"{window} to close")
                if self.main()["inMenu"]:
                    k.keys("Escape")


class EnglishRun(Run):
    LANG = "en_US.UTF-8"
    SEPARATOR = "."
    T = TEXTS["en"]

    def test_1_averageAndClock_useEnglishFormats(self):
        self.check_average_and_clock()

    def test_2_help_showsSixteenLinesOnceAndHides(self):
        k = self.k
        help_ = self.open_help()
        memo = k.control(help_, "Edit", rect=[8, 8, 369, 161])
        text = lines(memo["text"])
        self.assertEqual(len(text), 16)
        self.assertEqual({n: text[n] for n in self.T["help_lines"]}, self.T["help_lines"])
        self.assertTrue(text[1].startswith(self.T["author"]), text[1])
        for n in (2, 3, 4):
            self.assertRegex(text[n], r"^ {17}\S")
        self.assertIn(WEB_ADDRESS, text[4])
        self.assertTrue(memo["focused"], "the help text has the focus")
        self.open_help()  # F1 again, from the main window: the one help window comes to the front
        shown = [(f["class"], f["active"]) for f in k.windows() if f["visible"]]
        self.assertEqual(sorted(shown), [("TForm1", False), ("TForm2", True)])

        lists = k.lists()
        back = "alt+" + self.T["back"][1].lower()
        opened_by = {back: ["F1"], "Escape": list(self.T["help_menu"]), "Return": ["F1"], "close box": ["F1"]}
        for way, opening in opened_by.items():
            with self.subTest(way=way):
                self.open_help(*opening)
                if way == "close box":
                    hw.harness.press_close_box(wait_until(lambda: k.x_window(self.T["help"]), "help on the screen"))
                else:
                    k.keys(way)
                wait_until(lambda: not k.form("TForm2")["visible"], f"the help window to hide by {way}")
                self.assertEqual(k.lists(), lists)
                self.assertTrue(self.main()["visible"])

    def test_3_web_handsTheAddressToTheDesktopAsOneArgument(self):
        k = self.k
        self.activate()
        k.keys("F2")
        wait_until(lambda: len(k.web_calls()) == 1, "xdg-open from F2")
        self.activate()
        k.keys(*self.T["web_menu"])
        wait_until(lambda: len(k.web_calls()) == 2, "xdg-open from the menu")
        help_ = self.open_help()
        k.click_control(help_, k.control(help_, "Button", "&Web"))
        wait_until(lambda: len(k.web_calls()) == 3, "xdg-open from the help window's button")
        self.activate("TForm2")
        k.keys("alt+w")
        wait_until(lambda: len(k.web_calls()) == 4, "xdg-open from Alt+W")
        self.assertEqual(k.web_calls(), [[WEB_ADDRESS]] * 4)
        self.activate("TForm2")
        k.keys("Escape")

    def test_4_closeBox_endsTheProgramWithHelpOpen(self):
        self.check_closing_with_help_open(lambda: hw.harness.press_close_box(self.k.x_window("Kvadrel")))


def scaled(pixels, dpi):
    """Pixels at 96 dpi at `dpi`, rounded as Windows' MulDiv rounds."""
    return (pixels * dpi + 48) // 96


class ScaledRun(unittest.TestCase):
    """The main window at 96 and 144 dpi (Wine's LogPixels), a run each, in a
    24-hour format whose hour always has two digits: every time of day is
    then as wide as the widest, "23:58:58"."""

    def test_clock_isDrawnWholeAtEveryScale(self):
        for dpi in (96, 144):
            with self.subTest(dpi=dpi):
                k = Kvadrel(desktop, "cs_CZ.UTF-8", [
                    (r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", dpi),
                    (r"HKCU\Control Panel\International", "sTimeFormat", "REG_SZ", "HH:mm:ss")])
                try:
                    self.check_clock(k, dpi)
                finally:
                    k.close()

    def check_clock(self, k, dpi):
        main = k.form("TForm1")
        self.assertEqual(main["client"], [scaled(410, dpi), scaled(248, dpi)])
        place = [scaled(pixels, dpi) for pixels in (360, 233, 42, 13)]

        text = k.control(main, "Static", rect=place)["text"]
        self.assertRegex(text, r"^\d\d:\d\d:\d\d$")
        # Any time of day in this format is as wide as this one.
        rows = hw.harness.screenshot(main["origin"][0] + place[0], main["origin"][1] + place[1], *place[2:])
        background = collections.Counter(pixel for row in rows for pixel in row).most_common(1)[0][0]
        ink = [[pixel != background for pixel in row] for row in rows]
        self.assertGreater(sum(map(sum, ink)), 10 * len(text), f"the time {text} on the screen")
        # A digit cut at the label's edge leaves its strokes in the last column.
        self.assertFalse(any(row[-1] for row in ink), f"{text} at {dpi} dpi reaches the label's edge")

        # The colour box's hint: wrapped to a width, in a font of this DPI
        # (two lines at least, each taller than a 13-pixel line at 96 dpi).
        combo = k.control(main, "ComboBox")
        x, y, width, height = combo["rect"]
        hw.xdotool("mousemove", str(main["origin"][0] + x + width // 4), str(main["origin"][1] + y + height // 2))
        tip = wait_until(lambda: next((w for w in k.windows_of("tooltips_class32") if w["visible"]), None),
                         "the colour box's hint")
        self.assertLessEqual(tip["client"][0], scaled(250 + 20, dpi), "the hint's width")
        self.assertGreaterEqual(tip["client"][1], scaled(2 * 13, dpi), "the hint's lines")


class HighContrastRun(Run):
    """Windows' high-contrast black scheme in the prefix's registry: the
    lists start in the system colours, white on black; each chosen colour
    is readable, 4.5:1 at least, or the designed colour on the designed
    white. (Wine reports high contrast as off whatever the registry says,
    so the dark-scheme rule is what shows here.)"""

    SCHEME = {"Window": "0 0 0", "WindowText": "255 255 255", "ButtonFace": "0 0 0", "ButtonText": "255 255 255",
              "Menu": "0 0 0", "MenuText": "255 255 255", "Highlight": "26 235 255", "HighlightText": "0 0 0",
              "GrayText": "63 242 63", "Scrollbar": "0 0 0", "MenuBar": "0 0 0", "InfoWindow": "0 0 0",
              "InfoText": "255 255 255"}

    @classmethod
    def setUpClass(cls):
        cls.k = Kvadrel(desktop, cls.LANG, [(r"HKCU\Control Panel\Colors", name, "REG_SZ", value)
                                            for name, value in cls.SCHEME.items()])

    def list_colours(self):
        """Each list's background (its commonest pixel) and text (the pixel
        farthest from it in contrast)."""
        self.activate()  # the pointer off the lists
        main = self.main()
        found = []
        for x, y, width, height in (INPUT_RECT, OUTPUT_RECT):
            rows = hw.harness.screenshot(main["origin"][0] + x + 4, main["origin"][1] + y + 4, width - 8,
                                         height - 8)
            pixels = collections.Counter(pixel for row in rows for pixel in row)
            background = pixels.most_common(1)[0][0]
            text = max(pixels, key=lambda pixel: contrast(pixel, background))
            found.append((background, text, pixels[text]))
        return found

    def test_1_lists_startInTheSystemColours(self):
        for background, text, count in self.list_colours()[:1]:  # the output list has no numbers yet
            self.assertEqual((background, text), ((0, 0, 0), WHITE))
            self.assertGreater(count, 20)

    def test_2_everyChosenColour_isReadable(self):
        k = self.k
        self.activate()
        k.keys("alt+v")  # numbers in both lists
        self.wait_for_output(ascending(k.lists()[0]), "the ordering")
        measured = []
        for index, colour in enumerate(ITEM_COLOURS):
            with self.subTest(colour=COLOURS[index]):
                self.activate()
                k.click_control(self.main(), k.control(self.main(), "ComboBox"))
                k.keys("Down")
                wait_until(lambda: k.control(self.main(), "ComboBox")["selection"] == index, "the next colour")
                k.keys("alt+b")
                found = wait_until(lambda: (lambda f: all(text == colour for _, text, _ in f) and f)(
                    self.list_colours()), f"{COLOURS[index]} in both lists")
                for background, text, count in found:
                    ratio = contrast(background, text)
                    measured.append(round(ratio, 1))
                    self.assertGreater(count, 20)
                    self.assertTrue(ratio >= TEXT_CONTRAST or background == WHITE,
                                    f"{text} on {background}: {ratio:.1f}:1")
        print(f"contrasts of the seven colours, input and output list: {measured}")


class Storm(Run, storm.Storm):
    """A thousand random keys and clicks; the program must stay whole."""

    EVENTS = int(os.environ.get("KVADREL_STORM_EVENTS", 1000))
    BATCH = 50

    def restart(self):
        self.k.close()
        type(self).k = Kvadrel(desktop, self.LANG)

    def area(self):
        x, y = self.main()["origin"]
        return x, y, 410, 248

    def send(self, commands):
        self.settle()
        hw.xdotool(*commands)

    def colour_items(self):
        return self.k.control(self.main(), "ComboBox")["items"]

    def help_windows(self):
        return sum(window["class"] == "TForm2" and window["visible"] for window in self.k.windows())

    def close_secondary_windows(self):
        for title in ("Maximum", "Nápověda"):
            window = self.k.x_window(title)
            if window:
                hw.harness.press_close_box(window)

    def settle(self):
        """Closes the Maximum and help windows until the main window is
        active and stays so: keys of a batch may still be on their way."""
        def settled():
            self.close_secondary_windows()
            self.k.click(self.main(), *FREE_SPOT["TForm1"])
            time.sleep(0.3)
            forms = self.k.forms()
            shown = [name for name in ("TForm2", "TForm3") if forms.get(name, {}).get("visible")]  # made once shown
            return forms["TForm1"]["active"] and not shown

        wait_until(settled, "the main window alone and active", timeout=60)

    def order(self):
        inputs = self.k.lists()[0]
        self.k.keys("ctrl+Insert")
        self.wait_for_output(ascending(inputs), "the ordering after the storm")

    def test_storm_leavesTenNumbersAndSevenColours(self):
        self.storm()


if __name__ == "__main__":
    hw.skip_unless_wine_runs()
    unittest.main(verbosity=2)
