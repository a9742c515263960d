#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Windows build takes from the .ui files: scripts/ui2win.py run on
the real window descriptions, its header read back.

    test_ui2win.py SOURCE_DIR
"""
import ast
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
SOURCE = sys.argv.pop(1) if len(sys.argv) > 1 else "."
sys.path.insert(0, os.path.join(SOURCE, "scripts"))
import forms  # noqa: E402
import ui2win  # noqa: E402

HEADERS = {unit: ui2win.generate("%s/resources/%s.ui" % (SOURCE, unit)) for unit in ("Unit1", "Unit2", "Unit3")}
WIDE = r'L("(?:[^"\\]|\\.)*")'


def text(literal):
    """The text of a generated wide literal (its escapes are Python's too)."""
    return ast.literal_eval(literal)


def control(unit, name):
    m = re.search(r"TControlDesign %s \{ id\w+, L\"(\w+)\", ([^,]+), (\w+), \{ ([\d, ]+) \}, %s, (\S+), (.+?) \};"
                  % (name, WIDE), HEADERS[unit])
    assert m, name
    return {"class": m[1], "style": set(m[2].split(" | ")), "rect": tuple(map(int, m[4].split(", "))),
            "text": text(m[5]), "font": m[6]}


class Forms(unittest.TestCase):
    def test_captionPositionAndClientSize(self):
        for unit, cls, caption, bounds in (
            ("Unit1", "TForm1", "Kvadrel", (194, 110, 410, 248)),  # client area below the menu
            ("Unit2", "TForm2", "Nápověda", (192, 110, 381, 208)),
            ("Unit3", "TForm3", "Maximum", (192, 107, 194, 144)),
        ):
            with self.subTest(unit):
                m = re.search(r"TFormDesign form \{ %s, %s, \{ ([\d, ]+) \}" % (WIDE, WIDE), HEADERS[unit])
                self.assertEqual((text(m[1]), text(m[2])), (cls, caption))
                self.assertEqual(tuple(map(int, m[3].split(", "))), bounds)

    def test_fontsInPixelsAt96Dpi(self):
        for unit, font, family, pixels, bold, italic, charset in (
            ("Unit1", "windowFont", "MS Sans Serif", 11, "false", "false", "DEFAULT_CHARSET"),
            ("Unit1", "mInpFont", "Arial", 13, "true", "false", "EASTEUROPE_CHARSET"),
            ("Unit1", "lTimeFont", "Arial", 11, "true", "false", "EASTEUROPE_CHARSET"),
            ("Unit3", "Label1Font", "Arial", 16, "true", "true", "EASTEUROPE_CHARSET"),
            ("Unit3", "lMaxFont", "Comic Sans MS", 64, "true", "false", "EASTEUROPE_CHARSET"),
        ):
            with self.subTest(font=font):
                m = re.search(r"TFontDesign %s \{ %s, (\d+), (\w+), (\w+), (\w+) \}" % (font, WIDE), HEADERS[unit])
                self.assertEqual((text(m[1]), int(m[2]), m[3], m[4], m[5]), (family, pixels, bold, italic, charset))

    def test_creationOrderIsTabOrderThenLabelsAboveBevels(self):
        for unit, order in (
            ("Unit1", "Button1 Button2 Button3 Button6 Button5 Button4 sColor mInp mOut Label3 Label2 lTime Bevel1 Bevel2"),
            ("Unit2", "Memo1 Button1 Button9"),
        ):
            with self.subTest(unit):
                listed = re.search(r"controls\[\] = \{ (.*) \};", HEADERS[unit])[1]
                self.assertEqual(listed.replace("&", "").split(", "), order.split())
                tab_stops = [n for n in order.split() if "WS_TABSTOP" in control(unit, n)["style"]]
                self.assertEqual(tab_stops, order.split()[: len(tab_stops)])


class Controls(unittest.TestCase):
    def test_stylesAndTexts(self):
        for unit, name, cls, has, lacks, caption in (
            ("Unit1", "mInp", "EDIT", {"ES_MULTILINE", "ES_READONLY"}, {"WS_VSCROLL", "ES_AUTOHSCROLL"}, ""),
            ("Unit1", "lTime", "STATIC", {"SS_LEFTNOWORDWRAP"}, {"WS_TABSTOP"}, "24:00:00"),
            ("Unit1", "Bevel1", "STATIC", {"SS_SUNKEN"}, {"WS_TABSTOP"}, ""),
            ("Unit1", "Button2", "BUTTON", {"BS_PUSHBUTTON", "WS_TABSTOP"}, set(), "&Vzestupně"),
            ("Unit1", "sColor", "COMBOBOX", {"CBS_DROPDOWN", "WS_TABSTOP"}, set(), ""),
            ("Unit2", "Memo1", "EDIT", {"ES_READONLY", "WS_VSCROLL", "ES_AUTOHSCROLL"}, set(), None),
            ("Unit2", "Button1", "BUTTON", {"BS_DEFPUSHBUTTON"}, set(), "&Zpět"),
            ("Unit3", "lMax", "STATIC", {"SS_CENTER"}, set(), "999"),
        ):
            with self.subTest(name=name):
                c = control(unit, name)
                self.assertEqual(c["class"], cls)
                self.assertLessEqual(has, c["style"])
                self.assertFalse(lacks & c["style"])
                if caption is not None:
                    self.assertEqual(c["text"], caption)

    def test_helpTextHasSixteenCrLfLinesWithTheAddressOnLineFour(self):
        lines = control("Unit2", "Memo1")["text"].split("\r\n")
        self.assertEqual(len(lines), 16)
        self.assertNotIn("\n", "".join(lines))
        self.assertEqual(lines[4], " " * 17 + "%1")
        self.assertEqual(lines[8][-1], " ")

    def test_colourItemsAndHint(self):
        items = re.findall(WIDE, re.search(r"sColorItems\[\] = \{(.*)\};", HEADERS["Unit1"])[1])
        self.assertEqual([text(i) for i in items][::3], ["C - černá", "O - olivová", "M - tmavě modrá"])
        self.assertEqual(len(items), 7)
        hint = text(re.search(r"sColorHint = %s;" % WIDE, HEADERS["Unit1"])[1])
        self.assertTrue(hint.startswith("C = černá, ") and hint.endswith("M = Tmavě modrá"))


class Menu(unittest.TestCase):
    def test_barAndShortcuts(self):
        header = HEADERS["Unit1"]
        bar = re.findall(r"\{ %s, (\w+), (\w+|\{\}) \}" % WIDE, re.search(r"menu\[\] = \{(.*?)\n\};", header, re.S)[1])
        self.assertEqual([(text(t), i, s) for t, i, s in bar],
                         [("&Akce", "0", "Akce1Items"), ("&Konec", "idKonec1", "{}"), ("&Nápověda", "0", "Npovda1Items")])
        akce = re.search(r"Akce1Items\[\] = \{(.*?)\n\};", header, re.S)[1]
        self.assertEqual([text(t) if t else None for t in re.findall(r"\{ (?:%s|nullptr)," % WIDE, akce)],
                         ["&Generuj\tCtrl+G", None, "&Sestupně\tShift+Ins", "&Vzestupně\tCtrl+Ins", None,
                          "&Průměr", "&Maximum"])
        accels = set(re.findall(r"\{ (FVIRTKEY[^,]*), ([^,]+), (\w+) \}", header))
        self.assertEqual(accels, {("FVIRTKEY | FCONTROL", "'G'", "idGeneruj1"),
                                  ("FVIRTKEY | FSHIFT", "VK_INSERT", "idSestupn1"),
                                  ("FVIRTKEY | FCONTROL", "VK_INSERT", "idVzestupn1"),
                                  ("FVIRTKEY", "VK_F1", "idNpovda2"), ("FVIRTKEY", "VK_F2", "idWeb1")})


class Model(unittest.TestCase):
    def test_modalWindowAndClockComeFromTheDesign(self):
        for unit, modal, clocks in (("Unit1", False, ["lTime"]), ("Unit2", False, []), ("Unit3", True, [])):
            with self.subTest(unit):
                form = forms.Form("%s/resources/%s.ui" % (SOURCE, unit))
                self.assertEqual(form.modal, modal)
                self.assertEqual([w.name for w in form.widgets if w.clock], clocks)

    def test_shortcutsAsWin32AndThePageNameThem(self):
        for shortcut, win32, page in (
            ("Ctrl+G", ("FVIRTKEY | FCONTROL", "'G'"), "Control+G"),
            ("Shift+Ins", ("FVIRTKEY | FSHIFT", "VK_INSERT"), "Shift+Insert"),
            ("F12", ("FVIRTKEY", "VK_F12"), "F12"),
            ("Ctrl+Alt+PgDown", ("FVIRTKEY | FCONTROL | FALT", "VK_NEXT"), "Control+Alt+PageDown"),
            ("Return", ("FVIRTKEY", "VK_RETURN"), "Enter"),
        ):
            with self.subTest(shortcut):
                self.assertEqual((forms.win32_key(shortcut), forms.web_key(shortcut)), (win32, page))
        for unknown in ("Ctrl+Foo", "Meta+G", "Ctrl+"):
            with self.subTest(unknown), self.assertRaises(SystemExit):
                forms.web_key(unknown)


if __name__ == "__main__":
    unittest.main()
