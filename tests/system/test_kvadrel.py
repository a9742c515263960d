# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built kvadrel on a real X server or Wayland compositor, driven by
keystrokes and clicks, read back through the accessibility bus. Each class is
one run of the program; its cases run in the order of their numbers and share
that run's state. The same cases run on both desktops.

Run with /usr/bin/python3 (Debian's pyatspi lives there):
    KVADREL=build/kvadrel /usr/bin/python3 tests/system/test_kvadrel.py [Class]
    KVADREL_DESKTOP=wayland KVADREL=build/kvadrel /usr/bin/python3 tests/system/test_kvadrel.py CzechRun"""
import collections
import locale
import os
import re
import subprocess
import tempfile
import time
import unittest

import pyatspi

import commands
import harness
import storm
from harness import Kvadrel, WEB_ADDRESS, wait_until
from expected import (BLANK, COLOURS, CTRL_ALT_KEYS, FIRST_NUMBERS, ITEM_COLOURS, SAME_KEYS, TEXT_CONTRAST, TEXTS,
                      WHITE, ascending, average, contrast, descending, maximum, mnemonic_of)

PURPLE = (128, 0, 128)
BLACK = (0, 0, 0)

desktop = harness.ModuleDesktop(harness.desktop)
setUpModule, tearDownModule = desktop.start, desktop.close


class Run(unittest.TestCase):
    """One program run shared by the cases of a subclass."""

    LANG = "cs_CZ.UTF-8"
    WRAPPER = ()
    ENV = {}
    T = TEXTS["cs"]  # the words of the interface's language

    @classmethod
    def setUpClass(cls):
        cls.k = Kvadrel(desktop, cls.LANG, wrapper=cls.WRAPPER, extra_env=cls.ENV, lists=cls.T["lists"])

    @classmethod
    def tearDownClass(cls):
        cls.k.close()

    def wait_for_output(self, expected, what):
        try:
            wait_until(lambda: self.k.outputs() == expected, what)
        except AssertionError:
            self.assertEqual(self.k.outputs(), expected, what)

    def lists(self):
        return self.k.inputs(), self.k.outputs()

    def activate(self):
        self.k.focus()

    def click_command(self, caption):
        self.k.click(self.k.button(caption.replace("&", "")))

    def check_maximum_window(self, inputs):
        labels = [child.name for child in self.maximum_window()]
        self.assertEqual(labels, [self.T["maximum"], maximum(inputs)[0]])

    def barrier(self):
        """Orders the list by a mnemonic and waits for it: by then every
        earlier key and click has been handled, and every mnemonic's delayed
        click has fired."""
        inputs = self.k.inputs()
        up = self.k.outputs() != ascending(inputs)
        self.k.focus()
        self.k.keys(mnemonic_of(self.T, "ascending" if up else "descending"))
        self.wait_for_output(ascending(inputs) if up else descending(inputs), "the ordering after the barrier")

    def maximum_window(self):
        dialogs = wait_until(lambda: self.k.windows("dialog", "Maximum"), "the Maximum window")
        self.assertEqual(len(dialogs), 1)
        return dialogs[0]

    def close_maximum(self, way):
        window_id = wait_until(lambda: desktop.windows("Maximum"), "the Maximum window on the screen")[0]
        if way == "close box":
            desktop.close_box(window_id)
        else:
            self.k.focus(window_id)
            self.k.keys("Escape")
        wait_until(lambda: not self.k.windows("dialog", "Maximum"), "the Maximum window to close")

    def check_in_front(self, title):
        """The program's window titled so has the keyboard and stands above the
        main window, as the window manager or compositor says. (A compositor
        that does not raise a window that asks for the keyboard leaves it
        where it is: sway before 1.9.)"""
        window = wait_until(lambda: desktop.windows(title), f"the window '{title}' on the screen")[0]
        try:
            wait_until(lambda: desktop.focused_window() == window, f"the window '{title}' to have the keyboard", 5)
        except AssertionError:
            self.assertEqual(desktop.focused_window(), window, f"the window '{title}' has the keyboard")
        if desktop.raises_activated_windows:
            stacking = desktop.stacking()
            self.assertGreater(stacking.index(window), stacking.index(self.k.window), f"'{title}' above the main window")

    def colours(self):
        """The background and the text colour of each list, from the screen:
        the commonest pixel and the pixel farthest from it."""
        desktop.pointer_away()  # off the lists
        result = []
        for memo in (self.k.input, self.k.output):
            x, y, width, height = desktop.screen_box(memo)
            inset = 3  # inside the list's frame, which a theme may draw dark
            pixels = [p for row in desktop.screenshot(x + inset, y + inset, width - 2 * inset, height - 2 * inset)
                      for p in row]
            background = collections.Counter(pixels).most_common(1)[0][0]
            ink = max(pixels, key=lambda p: sum(abs(a - b) for a, b in zip(p, background)))
            result.append((background, ink))
        return result

    def clock(self):
        """The time as a screen reader reads it: the label beside its caption on
        the status bar."""
        bar = self.k.find(self.k.frame, "status bar", None)
        names = [child.name for child in bar if child is not None and child.getRoleName() == "label"]
        return names[names.index(self.T["clock_caption"]) + 1]

    def check_average_and_clock(self, separator):
        k = self.k
        k.focus()
        k.keys(mnemonic_of(self.T, "average"))
        self.wait_for_output(average(k.inputs(), separator), "the average")
        locale.setlocale(locale.LC_TIME, self.LANG)
        try:
            earlier = time.time() - 1  # the clock ticks every 100 ms
            shown = wait_until(self.clock, "the clock's text")
            now = time.time()
            expected = {time.strftime("%X", time.localtime(t)) for t in range(int(earlier), int(now) + 1)}
        finally:
            locale.setlocale(locale.LC_TIME, "C")
        self.assertIn(shown, expected)

    def check_closing_with_help_open(self, close):
        k = self.k
        k.focus()
        k.keys("F1")
        wait_until(lambda: desktop.windows(self.T["help"]), "the help window")
        close()
        self.assertEqual(k.wait_for_exit(), 0)


class CzechRun(Run, commands.EveryWay):
    LANG = "cs_CZ.UTF-8"

    def test_1_startup_showsTheFirstNumbersInAFixedWindow(self):
        k = self.k
        self.assertEqual(k.inputs(), FIRST_NUMBERS)
        self.assertEqual(k.outputs(), BLANK)
        self.assertEqual(desktop.windows(self.T["help"]) + desktop.windows("Maximum"), [])
        # The captions, the strip's labels and the menu bar in the language.
        buttons = [c.replace("&", "") for _, _, _, c, *_ in self.T["commands"]] + [self.T["colour"].replace("&", "")]
        self.assertEqual([k.button(caption).name for caption in buttons], buttons)
        for label in (self.T["clock_caption"], self.T["credit"]):
            k.find(k.frame, "label", label)
        menu_bar = k.find(k.frame, "menu bar", None)
        self.assertEqual(len([item.name for item in menu_bar]), 3)
        client = k.frame[0]  # the area below the menu bar
        box = client.queryComponent().getExtents(0)
        self.assertEqual((box.width, box.height), (410, 248))
        kept = desktop.kept_size(k.window)
        self.assertIsNotNone(kept, "the window can be resized")
        self.assertEqual(kept[0], 410)

    def test_3_averageAndClock_useCzechFormats(self):
        self.check_average_and_clock(",")

    def test_4_maximumWindow_blocksTheMainWindowUntilClosed(self):
        k = self.k
        inputs = k.inputs()
        k.focus()
        k.keys("alt+m")
        self.assertEqual([child.name for child in self.maximum_window()], [self.T["maximum"], maximum(inputs)[0]])
        self.assertEqual(len(desktop.windows("Maximum")), 1)
        k.focus()  # even with the keyboard on the main window
        k.keys("ctrl+g", "alt+g", "ctrl+Insert")
        k.click(k.button(self.T["commands"][0][3].replace("&", "")))
        if desktop.manages_windows:
            self.check_in_front("Maximum")
        ticked = self.clock()
        wait_until(lambda: self.clock() != ticked, "the clock to tick behind the Maximum window")
        self.close_maximum("close box")
        self.barrier()
        self.assertEqual(k.inputs(), inputs)

    def test_5_colour_appliesTheChosenItemOnly(self):
        k = self.k
        colour_box = k.find(k.frame, "combo box", None)
        field = k.find(colour_box, "text", None)
        start = self.colours()
        self.assertEqual([ink for _, ink in start], [BLACK, BLACK])
        k.focus()
        colour = "alt+" + self.T["colour"][1].lower()
        self.assertEqual(k.text(field), self.T["colour_start"])
        k.keys(colour)  # the start text stands in the box: no item is chosen
        self.barrier()
        self.assertEqual(self.colours(), start)

        k.click(field)
        k.keys(*["Down"] * 6)
        wait_until(lambda: k.text(field) == self.T["colours"][5], "the sixth item in the box")
        k.keys(colour)
        purple = [(background, PURPLE) for background, _ in start]
        wait_until(lambda: self.colours() == purple, "purple lists")

        k.click(field)
        k.keys("Up")  # "T - modro-zelená", chosen but not applied
        self.barrier()
        self.assertEqual(self.colours(), purple)
        k.click(field)
        k.keys("ctrl+a", "x", "y")  # a text that is no item
        wait_until(lambda: k.text(field) == "xy", '"xy" typed')
        k.keys(colour)
        self.barrier()
        self.assertEqual(self.colours(), purple)
        self.assertEqual([item.name for item in colour_box[0]], self.T["colours"])

        k.click(field)
        k.keys("ctrl+a", self.T["colours"][2][0].lower(), "Return")  # a colour's letter alone
        k.keys(colour)
        green = [(background, ITEM_COLOURS[2]) for background, _ in start]
        wait_until(lambda: self.colours() == green, "green lists")

    def test_5b_colour_namesItsItemByTextOrLetterInEitherCase(self):
        k = self.k
        field = k.find(k.find(k.frame, "combo box", None), "text", None)
        inks = [ink for _, ink in self.colours()]
        colours = self.T["colours"]
        for text, item in self.T["colour_cases"]:
            with self.subTest(text=text):
                if harness.DESKTOP == "wayland" and text != text.lower():
                    # wtype's keymap gives each capital a key of its own, which
                    # Qt reads as the small letter: the capitals are typed on X11
                    self.skipTest("wtype types capitals in small letters")
                k.click(field)
                k.keys("ctrl+a", "BackSpace", *harness.key_names(text))
                k.keys("alt+" + self.T["colour"][1].lower())
                # The lists may have the item's colour already: the barrier
                # sees the press handled before the box's text is read.
                self.barrier()
                if item is not None:
                    inks = [ITEM_COLOURS[item]] * 2
                    wait_until(lambda: [ink for _, ink in self.colours()] == inks, f"{colours[item]} lists")
                else:
                    self.assertEqual([ink for _, ink in self.colours()], inks)
                self.assertEqual(k.text(field), text if item is None else colours[item])

    def test_5c_ctrlAlt_runsNoMnemonicFromTheColourBox(self):
        k = self.k
        k.focus()
        k.keys(mnemonic_of(self.T, "average"))  # the average stands in the output list: an ordering would show
        inputs = k.inputs()
        figure = wait_until(lambda: k.outputs() in [average(inputs, ","), average(inputs, ".")] and k.outputs(),
                            "the average")
        field = k.find(k.find(k.frame, "combo box", None), "text", None)
        k.click(field)
        k.keys("ctrl+a", "BackSpace", *CTRL_ALT_KEYS, "q")
        wait_until(lambda: k.text(field) == "q", "the keys to be handled")
        # A mnemonic's click comes a moment after its key: watch for one.
        end = time.monotonic() + 0.5
        while time.monotonic() < end:
            self.assertEqual(k.outputs(), figure, "Ctrl+Alt ran an ordering")
        self.assertIsNone(k.process.poll(), "Ctrl+Alt+K ended the program")
        self.assertEqual((k.inputs(), k.text(field)), (inputs, "q"), "Ctrl+Alt+G drew numbers or typed")

    def test_6_end_endsTheProgramWithHelpOpen(self):
        def konec():
            self.k.focus()
            self.k.keys(self.T["end"])

        self.check_closing_with_help_open(konec)


class EnglishRun(CzechRun):
    """The same cases in English (LANGUAGE), under the Czech locale: English
    words, Czech numbers and clock."""

    ENV = {"LANGUAGE": "en"}
    T = TEXTS["en"]


@unittest.skipUnless(harness.DESKTOP == "x11wm", "needs a window manager (KVADREL_DESKTOP=x11wm)")
class SameKeysRun(Run):
    """Keys that once did different things on different front-ends."""

    def state(self, holds):
        k = self.k
        now = {
            "maximum": lambda: bool(k.windows("dialog", "Maximum")),
            "help": lambda: bool(k.windows("dialog", "Nápověda")),
            "inputs": k.inputs,
            "colour box picked": lambda: k.text(k.find(k.find(k.frame, "combo box", None), "text", None)) in COLOURS,
            "menu bar": lambda: any(item.getState().contains(pyatspi.STATE_FOCUSED)
                                    for item in k.find(k.frame, "menu bar", None) if item is not None),
        }
        return {name: now[name]() for name in holds}

    def test_keys_doTheSameOnEveryFrontEnd(self):
        k = self.k
        for case, control, keys, holds in SAME_KEYS:
            with self.subTest(case):
                k.focus()
                if control == "sColor":
                    k.click(k.find(k.find(k.frame, "combo box", None), "text", None))
                for key in keys:
                    k.keys(key)
                    if key == "alt+m":  # the keys after it are typed into the window it opens
                        self.check_in_front("Maximum")
                self.barrier_for()
                self.assertEqual(self.state(holds), holds)
                # back to the start for the next case
                if self.state(["maximum"])["maximum"]:
                    self.close_maximum("Escape")
                if self.state(["help"])["help"]:
                    k.focus(desktop.windows("Nápověda")[0])
                    k.keys("Escape")
                if self.state(["menu bar"])["menu bar"]:
                    k.keys("Escape")

    def barrier_for(self):
        """Waits until every key sent has been handled, whichever window has
        the keyboard: the clock has ticked twice since."""
        for _ in range(2):
            ticked = self.clock()
            wait_until(lambda: self.clock() != ticked, "the clock to tick")


@unittest.skipUnless(harness.DESKTOP == "x11wm", "needs a window manager (KVADREL_DESKTOP=x11wm)")
class WindowManagerRun(Run):
    """Under a window manager, which stacks, focuses and minimises windows as
    a desktop does; the program's own windows are told apart as the main
    window's dialogs."""

    def test_1_dialogs_belongToTheMainWindow(self):
        k = self.k
        k.focus()
        k.keys("F1")
        help_window = wait_until(lambda: desktop.windows("Nápověda"), "the help window")[0]
        self.assertEqual(desktop.transient_for(help_window), k.window)
        desktop.close_box(help_window)
        k.focus()
        k.keys("alt+m")
        maximum_window = wait_until(lambda: desktop.windows("Maximum"), "the Maximum window")[0]
        self.assertEqual(desktop.transient_for(maximum_window), k.window)
        self.close_maximum("Escape")

    def test_2_maximum_staysInFrontWhenTheMainWindowIsClicked(self):
        k = self.k
        inputs = k.inputs()
        k.focus()
        k.keys("alt+m")
        self.maximum_window()
        k.click(k.button("Generuj"))
        self.check_in_front("Maximum")
        k.keys("Escape")  # the keyboard is the Maximum window's
        wait_until(lambda: not desktop.windows("Maximum"), "the Maximum window to close")
        self.barrier()
        self.assertEqual(k.inputs(), inputs)

    def test_3_help_comesBackWhenMinimised(self):
        k = self.k
        for way, keys in {"F1": ["F1"], "menu": ["alt+n", "n"]}.items():
            with self.subTest(way=way):
                k.focus()
                k.keys("F1")
                help_window = wait_until(lambda: desktop.windows("Nápověda"), "the help window")[0]
                desktop.minimise(help_window)
                wait_until(lambda: desktop.is_minimised(help_window), "the help window to be minimised")
                k.focus()
                k.keys(*keys)
                wait_until(lambda: not desktop.is_minimised(help_window), "the help window to come back")
                self.check_in_front("Nápověda")
                self.assertEqual(desktop.client_windows("Nápověda"), [help_window], "one help window")
                desktop.close_box(help_window)
                wait_until(lambda: not desktop.windows("Nápověda"), "the help window to hide")


class DarkRun(Run):
    """In a dark theme, as a Linux desktop sets it: Qt's GTK platform theme
    with Adwaita's dark variant. Contrasts are measured from the screen."""

    ENV = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}

    def test_1_startup_showsTheThemesOwnDarkLists(self):
        self.barrier()  # numbers in both lists
        for background, ink in self.colours():
            self.assertLess(sum(background), sum(ink), "a dark list with light text")
            self.assertGreaterEqual(contrast(background, ink), TEXT_CONTRAST)

    def test_2_everyColour_isReadableOrAsDesignedOnWhite(self):
        k = self.k
        colour_box = k.find(k.frame, "combo box", None)
        field = k.find(colour_box, "text", None)
        items = [item.name for item in colour_box[0]]
        measured = []
        for index, designed in enumerate(ITEM_COLOURS):
            k.click(field)

            def chosen():  # moves through the items with the arrow keys
                shown = k.text(field)
                if shown == items[index]:
                    return True
                k.keys("Down" if shown not in items or items.index(shown) < index else "Up")
                return False

            wait_until(chosen, items[index])
            k.keys("alt+b")
            self.barrier()
            lists = self.colours()
            measured.append(min(contrast(background, ink) for background, ink in lists))
            for background, ink in lists:
                with self.subTest(colour=designed):
                    self.assertTrue(
                        contrast(background, ink) >= TEXT_CONTRAST or (ink, background) == (designed, WHITE),
                        f"{ink} on {background}: {contrast(background, ink):.1f}:1")
        print("contrasts " + ", ".join(f"{c:.1f}" for c in measured))


def execs(strace_log):
    """(program, arguments) of each execve that strace saw."""
    calls = []
    with open(strace_log) as log:
        for line in log:
            found = re.search(r'execve\("([^"]*)", \[(.*)\], 0x', line)
            if found:
                calls.append((found[1], re.findall(r'"((?:[^"\\]|\\.)*)"', found[2])[1:]))
    return calls


class CRun(Run):
    """A run under the C locale; strace writes every program it starts to the
    run's standard error."""

    LANG = "C"
    WRAPPER = ("strace", "-f", "-qq", "--seccomp-bpf", "-e", "trace=execve", "-s", "1000")

    def test_1_averageAndClock_useTheCFormats(self):
        self.check_average_and_clock(".")

    def open_help(self):
        self.k.focus()
        self.k.keys("F1")
        dialog = wait_until(lambda: self.k.windows("dialog", self.T["help"]), "the help window")[0]
        return dialog, wait_until(lambda: desktop.windows(self.T["help"]), "the help window on the screen")[0]

    def test_2_help_showsSixteenLinesOnceAndHides(self):
        k = self.k
        dialog, window_id = self.open_help()
        lines = k.lines(k.find(dialog, "text", None))
        self.assertEqual(len(lines), 16)
        self.assertEqual({n: lines[n] for n in self.T["help_lines"]}, self.T["help_lines"])
        self.assertTrue(lines[1].startswith(self.T["author"]), lines[1])
        for n in (2, 3, 4):
            self.assertRegex(lines[n], r"^ {17}\S")
        self.assertIn(WEB_ADDRESS, lines[4])
        self.open_help()
        self.assertEqual((len(k.windows("dialog", self.T["help"])), len(desktop.windows(self.T["help"]))), (1, 1))

        lists = k.inputs(), k.outputs()
        hides = {
            "Alt+" + self.T["back"][1]: lambda window_id: k.keys("alt+" + self.T["back"][1].lower()),
            "Esc": lambda window_id: k.keys("Escape"),
            "Enter": lambda window_id: k.keys("Return"),
            "the back button": lambda window_id: k.click(k.button(self.T["back"].replace("&", ""), dialog)),
            "close box": desktop.close_box,
        }
        for way, hide in hides.items():
            with self.subTest(way=way):
                _, window_id = self.open_help()
                k.focus(window_id)
                hide(window_id)
                wait_until(lambda: not desktop.windows(self.T["help"]), "the help window to hide")
                self.assertEqual((k.inputs(), k.outputs()), lists)

    def test_3_web_opensTheAddressAsOneArgumentWithoutAShell(self):
        k = self.k

        def on_main_window(keys):
            k.focus()
            k.keys(keys)

        def in_help(act):
            dialog, window_id = self.open_help()
            k.focus(window_id)
            act(dialog)
            desktop.close_box(window_id)

        opens = {
            "F2": lambda: on_main_window("F2"),
            "the help window's button": lambda: in_help(lambda dialog: k.click(k.button("Web", dialog))),
            "Alt+W": lambda: in_help(lambda dialog: k.keys("alt+w")),
        }
        for count, (way, web) in enumerate(opens.items(), 1):
            web()
            wait_until(lambda: len(k.web_calls()) == count, f"xdg-open from {way}")
        self.assertEqual(k.web_calls(), [[WEB_ADDRESS]] * len(opens))
        started = execs(k.stderr.name)
        self.assertEqual(os.path.basename(started[0][0]), "kvadrel")
        self.assertEqual([(os.path.basename(program), args) for program, args in started[1:]],
                         [("xdg-open", [WEB_ADDRESS])] * len(opens), "xdg-open is started directly, by no shell")

    def test_4_closeBox_endsTheProgramWithHelpOpen(self):
        self.check_closing_with_help_open(lambda: desktop.close_box(self.k.window))


class EnglishLocaleRun(CRun):
    """CRun's cases under an English locale: the English help, and the
    locale's own formats."""

    LANG = "en_US.UTF-8"
    T = TEXTS["en"]


def free_display():
    number = 1999
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number -= 1
    return f":{number}"


# CMake passes the project's version; a run by hand takes any.
VERSION = re.compile(r"\Akvadrel " + (re.escape(os.environ.get("KVADREL_VERSION", "")) or r"\d+(\.\d+)*") + r"\n\Z")


def one_line(problem):
    return re.compile(rf"\Akvadrel: {re.escape(problem)}; [^\n]*--help[^\n]*\n\Z")


def options(texts):
    """(arguments, exit status, standard output, standard error) in a
    language: answered before any display is needed."""
    usage = re.compile(r"\A" + re.escape(texts["usage"]) + r"\n(.*\n)*  -h, --help .*\n  -v, --version .*\n(.*\n)*\Z")
    return [
        (["--help"], 0, usage, ""),
        (["-h"], 0, usage, ""),
        (["--version"], 0, VERSION, ""),
        (["-v"], 0, VERSION, ""),
        (["-platform", "offscreen", "-style", "fusion", "--version"], 0, VERSION, ""),  # Qt's own options
        (["--platform=offscreen", "-reverse", "--help"], 0, usage, ""),
        (["--help", "somefile"], 0, usage, ""),  # as GNU tools: the usage first
        (["--bogus"], 1, "", one_line(texts["unknown"] % "--bogus")),
        (["-x", "--help"], 1, "", one_line(texts["unknown"] % "-x")),
        (["--version=2"], 1, "", one_line(texts["takes_no_value"] % "--version=2")),
        (["-style"], 1, "", one_line(texts["needs_value"] % "-style")),
        # Kvadrel opens no files: an argument that is no option is refused.
        (["somefile"], 1, "", one_line(texts["stray"] % "somefile")),
        (["-platform", "offscreen", "a", "b"], 1, "", one_line(texts["stray"] % "a")),
        (["--", "-x"], 1, "", one_line(texts["stray"] % "-x")),
    ]

# The usage and the version, written where nothing can be written.
WRITE_ERROR = re.compile(r"\Akvadrel: (chyba zápisu|write error): [^\n]+\n\Z")


class NoDisplay(unittest.TestCase):
    def setUp(self):
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE")
                    and not name.startswith("LC_")}
        self.env["LANG"] = "C.UTF-8"

    def run_kvadrel(self, arguments, workdir, **env):
        return subprocess.run([os.path.abspath(harness.KVADREL), *arguments], env={**self.env, **env},
                              cwd=workdir, capture_output=True, text=True, timeout=harness.bound())

    def test_options_areAnsweredWithoutADisplay(self):
        for language, texts in TEXTS.items():
            for arguments, status, out, err in options(texts):
                with self.subTest(language=language, arguments=arguments), tempfile.TemporaryDirectory() as workdir:
                    ran = self.run_kvadrel(arguments, workdir, LANGUAGE=language)
                    self.assertEqual(ran.returncode, status, ran.stderr)
                    for stream, expected in ((ran.stdout, out), (ran.stderr, err)):
                        if isinstance(expected, str):
                            self.assertEqual(stream, expected)
                        else:
                            self.assertRegex(stream, expected)

    def test_answerThatCannotBeWritten_endsWithStatus1(self):
        for arguments in (["--help"], ["--version"]):
            with self.subTest(arguments=arguments), tempfile.TemporaryDirectory() as workdir, \
                    open("/dev/full", "w") as full:
                ran = subprocess.run([os.path.abspath(harness.KVADREL), *arguments], env=self.env, cwd=workdir,
                                     stdout=full, stderr=subprocess.PIPE, text=True, timeout=harness.bound())
                self.assertEqual(ran.returncode, 1, ran.stderr)
                self.assertRegex(ran.stderr, WRITE_ERROR)

    def test_platformOption_opensQtsOffscreenPlatform(self):
        # Qt reads only the spaced form; Kvadrel hands it the joined one so.
        for arguments in (["-platform", "offscreen"], ["--platform", "offscreen"], ["--platform=offscreen"],
                          ["-platform=offscreen"]):
            with self.subTest(arguments=arguments), tempfile.TemporaryDirectory() as workdir:
                kvadrel = harness.start([os.path.abspath(harness.KVADREL), *arguments], env=self.env,
                                        cwd=workdir, stderr=subprocess.DEVNULL)
                try:
                    def offscreen_loaded():
                        self.assertIsNone(kvadrel.poll(), "kvadrel ended")
                        with open(f"/proc/{kvadrel.pid}/maps") as maps:
                            return "libqoffscreen.so" in maps.read()

                    wait_until(offscreen_loaded, "Qt's offscreen platform plugin")
                    time.sleep(0.5)  # the plugin is loaded before the windows are made
                    self.assertIsNone(kvadrel.poll(), "kvadrel ended")
                finally:
                    kvadrel.kill()
                    kvadrel.wait()

    def test_displayOption_opensTheDisplayNamed(self):
        # DISPLAY is unset: without the option there is no display to open.
        display = desktop.program_env()["DISPLAY"]
        for arguments in (["-display", display], ["--display=" + display]):
            with self.subTest(arguments=arguments), tempfile.TemporaryDirectory() as workdir:
                kvadrel = harness.start([os.path.abspath(harness.KVADREL), *arguments], env=self.env, cwd=workdir,
                                        stderr=subprocess.DEVNULL)
                try:
                    def shown():
                        self.assertIsNone(kvadrel.poll(), "kvadrel ended")
                        return [window for window in desktop.windows("Kvadrel")
                                if desktop.window_pid(window) == kvadrel.pid]

                    wait_until(shown, "Kvadrel's window on the display named")
                finally:
                    kvadrel.kill()
                    kvadrel.wait()

    def test_withoutADisplay_saysSoOnOneLineAndEndsWithStatus1(self):
        for case, extra in [("unset", {}), ("absent", {"DISPLAY": free_display()})]:
            with self.subTest(display=case), tempfile.TemporaryDirectory() as workdir:
                ran = self.run_kvadrel([], workdir, **extra)
                self.assertEqual(ran.returncode, 1, ran.stderr)  # a signal would be negative
                self.assertRegex(ran.stderr, r"\Akvadrel: [^\n]*DISPLAY[^\n]*\n\Z")
                self.assertEqual(ran.stdout, "")
                self.assertEqual(os.listdir(workdir), [], "no core file")

    def test_otherStartupFailure_saysQtsReasonOnOneLineAndEndsWithStatus1(self):
        # The display works; the platform plugin asked for does not exist.
        with tempfile.TemporaryDirectory() as workdir:
            ran = self.run_kvadrel(["-platform", "xbc"], workdir, **desktop.program_env())
        self.assertEqual(ran.returncode, 1, ran.stderr)
        self.assertRegex(ran.stderr, r'\Akvadrel: [^\n]*Could not find the Qt platform plugin "xbc"[^\n]*\n\Z')
        self.assertNotIn("DISPLAY", ran.stderr)


class Storm(Run, storm.Storm):
    """Thousands of random keys and clicks; the program must stay whole."""

    def restart(self):
        self.k.close()
        type(self).k = Kvadrel(desktop, self.LANG, wrapper=self.WRAPPER)

    def area(self):
        client = self.k.frame[0].queryComponent().getExtents(0)
        return client.x, client.y, client.width, client.height

    def close_secondary_windows(self):
        for title in ("Maximum", "Nápověda"):
            for window_id in desktop.windows(title):
                desktop.close_box(window_id)

    def send(self, commands):
        self.close_secondary_windows()
        self.k.focus()
        harness.xdotool(*commands)

    def colour_items(self):
        colour_box = self.k.find(self.k.frame, "combo box", None)
        return [item.name for item in colour_box[0]]

    def help_windows(self):
        return max(len(self.k.windows("dialog", "Nápověda")), len(desktop.windows("Nápověda")))

    def settle(self):
        def calm():
            self.close_secondary_windows()
            return not desktop.windows("Maximum") and not desktop.windows("Nápověda")

        wait_until(calm, "the Maximum and help windows to close")

    def order(self):
        def ordered():  # a mnemonic's late click may open the Maximum window once more
            self.settle()
            self.k.focus()
            # An open menu takes the keys, as a menu does on every desktop:
            # the first Escape closes it, the second leaves the menu bar.
            self.k.keys("Escape", "Escape", "ctrl+Insert")
            return self.k.outputs() == ascending(self.k.inputs())

        wait_until(ordered, "the ordering after the storm")

    def test_storm_leavesTenNumbersAndAMeaningfulOutput(self):
        self.storm()


if __name__ == "__main__":
    harness.in_own_session_bus()
    unittest.main(verbosity=2, warnings="ignore")  # pyatspi's deprecations are not ours
