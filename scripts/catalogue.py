#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Kvadrel's texts and their translations (po/).

    catalogue.py pot SOURCE_DIR > po/kvadrel.pot
    catalogue.py ts po/LANG.po OUTPUT.ts    (Qt's lrelease makes the .qm of it)
    catalogue.py merge TEMPLATE OUTPUT PO_DIR   (the desktop entry, the metainfo,
                                                 the Windows installer's texts)

Every text a person sees is written in Czech, the source language: in the
.ui files (read through forms.py), in the code as the second argument of
Translate("Context", "...") (vcl/Translate.h) or translate("Context", "...")
(Qt), and in the page's templates as {{...}} (context "Page"). The template
kvadrel.pot lists them, each with its context: the window's class for a .ui
text, as uic passes it to Qt's translator. A language is po/LANG.po and a
line in po/LINGUAS. The readers here serve the generators (po2table.py, ui2web.py) and
the catalogue's tests. Standard library only.
"""
import ast
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

import forms

UI_FILES = ("Unit1.ui", "Unit2.ui", "Unit3.ui")
CODE_DIRS = ("workbench", "vcl", "app")
# The page's own texts: in its templates, {{text}}; the frames' in its generator.
TEMPLATE_FILES = ("app/web/index.html.in", "app/web/manifest.webmanifest.in")
TEMPLATE_TEXT = re.compile(r"\{\{(.+?)\}\}")
CODE_FILES = ("scripts/ui2web.py",)

# The packaging's templates, written in Czech: the desktop entry's keys that
# a desktop shows, the metainfo's elements that a software centre shows (one
# a line), and the Windows installer's own texts, NSIS language strings.
MERGED = {"packaging/kvadrel.desktop.in": "Desktop", "packaging/kvadrel.metainfo.xml.in": "Metainfo",
          "packaging/win32/languages.nsh.in": "Installer"}
DESKTOP_KEY = re.compile(r"^(GenericName|Comment|Keywords)=(.*)$")
METAINFO_ELEMENT = re.compile(r"^(\s*)<(summary|p|li|caption|developer_name)>(.*)</\2>$")
NSIS_STRING = re.compile(r'^LangString (\w+) \$\{LANG_CZECH\} "(.*)"$')
NSIS_LANGUAGE = re.compile(r'^!insertmacro MUI_LANGUAGE "Czech"$')
# NSIS's names of the languages (its "Language files" folder), by code.
NSIS_LANGUAGES = {"cs": "Czech", "en": "English"}

# A call with a context and one or more adjacent string literals.
CALL = re.compile(r'\b(?:Translate|translate)\(\s*"(\w+)",\s*((?:(?:u8)?"(?:[^"\\]|\\.)*"\s*)+)\)')
LITERAL = re.compile(r'(?:u8)?"((?:[^"\\]|\\.)*)"')


class Message:
    def __init__(self, context, msgid, where, msgstr=""):
        self.context, self.msgid, self.where, self.msgstr = context, msgid, where, msgstr

    @property
    def key(self):
        return self.context, self.msgid


def ui_messages(path):
    """The texts of one .ui file in document order, with the property and
    widget each stands in, e.g. TForm1/Button1/text."""
    form = forms.Form(path)
    return [Message(form.context, text, "%s/%s" % (widget, name)) for widget, name, text in form.texts()]


def decode(literal):
    """A C++ string literal's body as text (the escapes the code uses)."""
    return ast.literal_eval('"' + literal + '"')


def code_messages(source_dir):
    found = []
    paths = [path for folder in CODE_DIRS
             for path in sorted(glob.glob(os.path.join(source_dir, folder, "**", "*.[ch]*"), recursive=True))
             if not path.endswith(".in")]
    for path in paths + [os.path.join(source_dir, name) for name in TEMPLATE_FILES + CODE_FILES]:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        where = os.path.relpath(path, source_dir)
        if path.endswith(".in"):
            # as ui2web.py reads a template: its ## lines are its comments
            text = "".join(line for line in text.splitlines(True) if not line.startswith("##"))
            found += [Message("Page", msgid, where) for msgid in TEMPLATE_TEXT.findall(text)]
            continue
        for call in CALL.finditer(text):
            msgid = "".join(decode(part) for part in LITERAL.findall(call[2]))
            found.append(Message(call[1], msgid, where))
    return found


def in_program(message):
    """Whether the program shows the text (not the packaging alone)."""
    return message.context not in MERGED.values()


def nsis_decode(text):
    """An NSIS string's text, its line breaks and quotes as themselves."""
    return text.replace("$\\n", "\n").replace('$\\"', '"')


def nsis_encode(text):
    return text.replace('"', '$\\"').replace("\n", "$\\n")


PATTERNS = {"Desktop": DESKTOP_KEY, "Metainfo": METAINFO_ELEMENT, "Installer": NSIS_STRING}


def merged_messages(source_dir):
    found = []
    for path, context in MERGED.items():
        with open(os.path.join(source_dir, path), encoding="utf-8") as f:
            for line in f:
                text = PATTERNS[context].match(line.rstrip("\n"))
                if text:
                    msgid = text.groups()[-1]
                    found.append(Message(context, nsis_decode(msgid) if context == "Installer" else msgid, path))
    return found


def merge_nsis(line, catalogues):
    """An NSIS line with the languages' lines beside it: MUI_LANGUAGE
    English first, the language NSIS shows where the installer has not the
    user's, then Czech and the others; each string in each language."""
    if NSIS_LANGUAGE.match(line):
        names = [NSIS_LANGUAGES["en"], "Czech"] + [NSIS_LANGUAGES[lang] for lang in catalogues if lang != "en"]
        return ['!insertmacro MUI_LANGUAGE "%s"' % name for name in names]
    found = NSIS_STRING.match(line)
    if not found:
        return [line]
    name, text = found.groups()
    return [line] + ['LangString %s ${LANG_%s} "%s"' % (name, NSIS_LANGUAGES[lang].upper(),
                                                       nsis_encode(c["Installer", nsis_decode(text)]))
                     for lang, c in catalogues.items()]


def merge(template_path, po_dir):
    """The template with each text in English, the text for every language
    without a catalogue of its own (as the program chooses), then in Czech
    and in each language of the catalogues."""
    catalogues = {language: {m.key: m.msgstr for m in read_po(os.path.join(po_dir, language + ".po"))}
                  for language in languages(po_dir)}
    context, = [c for path, c in MERGED.items() if os.path.basename(path) == os.path.basename(template_path)]
    out = []
    with open(template_path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if context == "Installer":
                out += merge_nsis(line, catalogues)
            elif context == "Desktop":
                found = DESKTOP_KEY.match(line)
                if not found:
                    out.append(line)
                    continue
                key, text = found.groups()
                out.append("%s=%s" % (key, catalogues["en"][context, text]))
                out.append("%s[cs]=%s" % (key, text))
                out += ["%s[%s]=%s" % (key, lang, c[context, text]) for lang, c in catalogues.items() if lang != "en"]
            else:
                found = METAINFO_ELEMENT.match(line)
                if not found:
                    out.append(line)
                    continue
                indent, element, text = found.groups()
                out.append("%s<%s>%s</%s>" % (indent, element, catalogues["en"][context, text], element))
                out.append('%s<%s xml:lang="cs">%s</%s>' % (indent, element, text, element))
                out += ['%s<%s xml:lang="%s">%s</%s>' % (indent, element, lang, c[context, text], element)
                        for lang, c in catalogues.items() if lang != "en"]
    return "\n".join(out) + "\n"


def template(source_dir):
    """Every message once, in the order first met: the windows, then the code."""
    seen, messages = {}, []
    everything = [m for ui in UI_FILES for m in ui_messages(os.path.join(source_dir, "resources", ui))]
    everything += code_messages(source_dir) + merged_messages(source_dir)
    for message in everything:
        if message.key in seen:
            seen[message.key].where += " " + message.where
        else:
            seen[message.key] = message
            messages.append(message)
    return messages


def quote(text):
    """A PO string, split after each newline as gettext's tools write it."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    lines = escaped.split("\n")
    parts = [line + "\\n" for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])
    if len(parts) <= 1:
        return '"%s"' % "".join(parts)
    return '""\n' + "\n".join('"%s"' % p for p in parts)


def write_po(messages, header, out):
    out.write(header)
    for m in messages:
        out.write("\n#: %s\nmsgctxt %s\nmsgid %s\nmsgstr %s\n" % (m.where, quote(m.context), quote(m.msgid), quote(m.msgstr)))


POT_HEADER = '''# Kvadrel's texts, Czech the source language.
# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Generated by scripts/catalogue.py from the .ui files and the code: a new
# language starts as a copy of this file (msginit -l LANG -i kvadrel.pot).
msgid ""
msgstr ""
"Project-Id-Version: kvadrel\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"Language: cs\\n"
'''


def read_po(path):
    """The messages of a PO file (the header left out), in file order."""
    messages, current, field = [], {}, None

    def finish():
        if "msgid" in current and current["msgid"]:
            messages.append(Message(current.get("msgctxt", ""), current["msgid"], current.get("where", ""),
                                    current.get("msgstr", "")))
        current.clear()

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip():
                continue
            if line.startswith("#:"):
                if "msgid" in current:
                    finish()
                current["where"] = line[2:].strip()
            elif line.startswith("#"):
                continue
            elif line.startswith('"'):
                current[field] += ast.literal_eval(line)
            else:
                field, value = line.split(" ", 1)
                if field == "msgctxt" or (field == "msgid" and "msgid" in current):
                    if "msgid" in current:
                        finish()
                current[field] = ast.literal_eval(value)
    finish()
    return messages


def languages(po_dir):
    with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as f:
        return [word for line in f for word in line.split("#")[0].split()]


def write_ts(po_path, out):
    """A PO file as Qt Linguist's TS, its contexts as Qt's: lconvert would
    read a plain gettext context as a disambiguation."""
    language = os.path.splitext(os.path.basename(po_path))[0]
    root = ET.Element("TS", version="2.1", language=language, sourcelanguage="cs")
    contexts = {}
    for m in read_po(po_path):
        if m.msgstr and in_program(m):
            context = contexts.get(m.context)
            if context is None:
                context = contexts[m.context] = ET.SubElement(root, "context")
                ET.SubElement(context, "name").text = m.context
            message = ET.SubElement(context, "message")
            ET.SubElement(message, "source").text = m.msgid
            ET.SubElement(message, "translation").text = m.msgstr
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    out.write(ET.tostring(root, encoding="unicode"))
    out.write("\n")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "pot":
        write_po(template(sys.argv[2]), POT_HEADER, sys.stdout)
    elif len(sys.argv) == 4 and sys.argv[1] == "ts":
        with open(sys.argv[3], "w", encoding="utf-8") as ts:
            write_ts(sys.argv[2], ts)
    elif len(sys.argv) == 5 and sys.argv[1] == "merge":
        with open(sys.argv[3], "w", encoding="utf-8") as merged:
            merged.write(merge(sys.argv[2], sys.argv[4]))
    else:
        raise SystemExit("usage: catalogue.py pot SOURCE_DIR | ts LANG.po OUTPUT.ts | merge TEMPLATE OUTPUT PO_DIR")
