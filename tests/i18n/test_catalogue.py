# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The catalogues in po/, as a table over every language: each entry of the
template translated, its placeholders kept, the mnemonics unique in each
window and menu, the colour letters of the items, the hint and the help in
agreement, the help no longer than its sixteen lines.

    python3 tests/i18n/test_catalogue.py SOURCE_DIR"""
import collections
import io
import os
import re
import sys
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
sys.path.insert(0, os.path.join(SOURCE, "scripts"))
import catalogue  # noqa: E402
import forms  # noqa: E402

PO = os.path.join(SOURCE, "po")
LANGUAGES = catalogue.languages(PO)
HELP_LINES = 16
# Qt's and the core's "%1", the installer's NSIS language strings "$(^Name)".
PLACEHOLDER = r"%\d|\$\(\^?\w+\)"


def mnemonic(caption):
    """The letter after the one '&' of a caption ('&&' is a plain '&')."""
    marks = re.findall(r"&(.)", caption.replace("&&", ""))
    return marks[0].lower() if len(marks) == 1 else None


def mnemonic_groups():
    """(window or menu, [(context, caption)]) of every group of captions whose
    letters must differ: a window's buttons with its menu bar, each menu's
    items."""
    groups = []
    for ui in catalogue.UI_FILES:
        form = forms.Form(os.path.join(SOURCE, "resources", ui))
        context = form.context
        window = [b.text("text") for b in form.buttons]
        window += [e.title if isinstance(e, forms.Menu) else e.text for e in form.menubar.entries] if form.menubar else []
        groups.append((context, [(context, c) for c in window]))
        for menu in form.menus():
            items = [e.text for e in menu.entries if not isinstance(e, forms.Menu) and e.text]
            groups.append(("%s/%s" % (context, menu.name), [(context, c) for c in items]))
    return groups


def colour_letters(text, sign):
    """The capital letters that name a colour: "Z - zelená", "Z = zelená"."""
    return re.findall(r"\b([A-Z]) %s " % sign, text)


class Catalogues(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.template = catalogue.template(SOURCE)
        cls.translated = {language: {m.key: m.msgstr for m in catalogue.read_po(os.path.join(PO, language + ".po"))}
                          for language in LANGUAGES}

    def test_template_listsEveryTextOfTheWindowsAndTheCode(self):
        written = io.StringIO()
        catalogue.write_po(self.template, catalogue.POT_HEADER, written)
        with open(os.path.join(PO, "kvadrel.pot"), encoding="utf-8") as pot:
            self.assertEqual(pot.read(), written.getvalue(), "po/kvadrel.pot: run scripts/catalogue.py pot .")

    def test_everyLanguage_translatesEveryEntryKeepingPlaceholders(self):
        for language, texts in self.translated.items():
            self.assertEqual(set(texts), {m.key for m in self.template}, language)
            for context, msgid in texts:
                translation = texts[context, msgid]
                with self.subTest(language=language, text=msgid[:40]):
                    self.assertTrue(translation.strip(), "not translated")
                    self.assertEqual(sorted(re.findall(PLACEHOLDER, translation)), sorted(re.findall(PLACEHOLDER, msgid)))
                    self.assertEqual(translation.endswith("\n"), msgid.endswith("\n"))
                    self.assertEqual("&" in msgid.replace("&&", ""), mnemonic(translation) is not None,
                                     "one mnemonic where the source has one")

    def test_mnemonics_areUniqueInEachWindowAndMenu(self):
        groups = mnemonic_groups()
        self.assertIn(["g", "v", "s", "p", "m", "b", "a", "k", "n"],
                      [[mnemonic(c) for _, c in captions] for _, captions in groups], "the Czech main window")
        for language, texts in [("cs", None)] + list(self.translated.items()):
            for group, captions in groups:
                letters = [mnemonic(texts[key] if texts else key[1]) for key in captions]
                with self.subTest(language=language, window=group):
                    self.assertNotIn(None, letters)
                    repeated = [letter for letter, n in collections.Counter(letters).items() if n > 1]
                    self.assertEqual(repeated, [], letters)

    def test_colourLetters_agreeInTheItemsTheHintAndTheHelp(self):
        items = [m.msgid for m in self.template if m.where.endswith("sColor/item")]
        hint, = [m.msgid for m in self.template if m.where == "sColor/toolTip"]
        help_text, = [m.msgid for m in self.template if m.where == "Memo1/plainText"]
        self.assertEqual(len(items), 7)
        for language, texts in [("cs", None)] + list(self.translated.items()):
            def shown(text, context):
                return texts[context, text] if texts else text

            letters = [colour_letters(shown(i, "TForm1"), "-")[0] for i in items]
            with self.subTest(language=language):
                self.assertEqual(len(set(letters)), 7, letters)
                self.assertEqual(colour_letters(shown(hint, "TForm1"), "="), letters)
                self.assertEqual(colour_letters(shown(help_text, "TForm2"), "="), letters)

    def test_help_keepsToItsSixteenLines(self):
        help_text, = [m for m in self.template if m.where == "Memo1/plainText"]
        self.assertEqual(len(help_text.msgid.split("\n")), HELP_LINES)
        for language, texts in self.translated.items():
            with self.subTest(language=language):
                self.assertLessEqual(len(texts[help_text.key].split("\n")), HELP_LINES)


if __name__ == "__main__":
    unittest.main(verbosity=2)
