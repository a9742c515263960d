#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the page of the browser build from the three Qt Designer .ui files.

    ui2web.py [--start LISTS.json] [--po PO_DIR] STYLE.css PAGE.in MANIFEST.in OUTDIR Unit1.ui Unit2.ui Unit3.ui

OUTDIR gets index.html (PAGE.in with the windows' markup: the page shows them before
the program is loaded, with the lists' texts at start from LISTS.json,
which the core writes at build time, and the clock blank, for it shows no
time until the program runs), kvadrel.css (STYLE.css followed by each
control's place and font) and manifest.webmanifest. With PO_DIR, each
language of its LINGUAS gets its own page, index.LANG.html, and manifest,
its texts from PO_DIR/LANG.po; index.html, in Czech as the .ui files are
written, opens the page of the browser's language instead, chosen as the
desktop builds choose. Layout, captions, fonts, tab order, mnemonics,
the menu with its shortcuts, the help text, the colour box's items and its
hint all come from the .ui files, as scripts/forms.py reads them. One
design pixel is one CSS pixel. Every element of a window has the id
FORM-NAME. Standard library only.
"""
import base64
import hashlib
import html
import json
import os
import re
import sys

import catalogue
import forms

# The designed families first, then their metric stand-ins, then the generic
# family.
FAMILIES = {
    "Arial": ['"Arial"', '"Liberation Sans"', '"Arimo"', "sans-serif"],
    "MS Sans Serif": ['"MS Sans Serif"', '"Microsoft Sans Serif"', '"Liberation Sans"', '"DejaVu Sans"',
                      "sans-serif"],
    "Comic Sans MS": ['"Comic Sans MS"', '"Comic Neue"', "cursive"],
}

# The texts of the windows' frames, beside those of the page's template.
def frame_texts(translate):
    return {"menu": translate("Page", "Nabídka"), "close": translate("Page", "Zavřít")}


# Czech, the source: every text as written.
def czech(context, text):
    return text


def catalogue_of(po_path):
    """A language's lookup: its translation of a text, or the Czech source."""
    translations = {m.key: m.msgstr for m in catalogue.read_po(po_path) if m.msgstr}
    return lambda context, text: translations.get((context, text), text) if text else text


# Opens the page of the first of the browser's languages that Kvadrel
# speaks, as vcl::ChooseLanguage does on the desktop: Slovak counts as
# Czech; no language named (WebKitGTK under LANG=C reports "C") keeps
# Czech; any other gives English. Inline (allowed by its digest in the
# policy) so that it runs before anything is drawn.
CHOOSER = """(function () {
    const pages = new Map(%s);
    let named = false;
    for (const tag of navigator.languages || [navigator.language]) {
        let language = String(tag).split(/[-_.@]/)[0].toLowerCase();
        if (!language || language === 'c' || language === 'posix')
            continue;
        named = true;
        if (language === 'sk')
            language = 'cs';
        if (language === 'cs' || pages.has(language))
            return go(pages.get(language));
    }
    go(named ? pages.get('en') : undefined);
    function go(page) {
        if (page)
            location.replace(page + location.search + location.hash);
    }
})();"""


def font_css(font):
    family, points, bold, italic = font
    pixels = round(points * 96 / 72)  # points at 96 dpi: 8 pt is 11 px
    families = FAMILIES.get(family, ['"%s"' % family, "sans-serif"])
    return "font: %s%s%dpx %s;" % ("italic " if italic else "", "bold " if bold else "", pixels, ", ".join(families))


def escape(value):
    """Text for the page's markup: in an element or a double-quoted attribute."""
    return html.escape(value, quote=False).replace('"', "&quot;")


def caption(text):
    """A caption's markup with its mnemonic underlined, and the mnemonic."""
    i = text.find("&")
    if i < 0 or i + 1 >= len(text):
        return escape(text), ""
    letter = text[i + 1]
    return escape(text[:i]) + "<u>" + escape(letter) + "</u>" + escape(text[i + 2:]), letter.lower()


def plain(text):
    return text.replace("&", "")


class Page:
    """One window's markup and style in one language."""

    def __init__(self, path, start=None, translate=czech):
        self.start = start or {}  # control name -> its text at start
        self.form = forms.Form(path)
        self.translate = translate
        self.texts = frame_texts(translate)
        self.name = self.form.name
        self.title = self.tr(self.form.title)

    def tr(self, text):
        """A text of the design in the page's language."""
        return self.translate(self.form.context, text)

    def id(self, name):
        return "%s-%s" % (self.name, name)

    def control(self, w):
        n = w.name
        common = 'id="%s" data-name="%s" class="ctl"' % (escape(self.id(n)), escape(n))
        label = escape(self.tr(w.text("accessibleName")))
        if w.cls == "QPushButton":
            markup, letter = caption(self.tr(w.text("text")))
            default = ' data-default=""' if w.flag["default"] else ""
            if self.form.main and w is self.form.tab_stops[0]:
                default += " data-start-focus"  # the first tab stop has the focus at start (page/start.js)
            return '<button type="button" %s data-mnemonic="%s"%s>%s</button>' % (common, escape(letter), default, markup)
        if w.cls == "QComboBox":
            # An editable combo box (the WAI-ARIA combobox pattern): its
            # button or Alt+Down opens the list, which shows every item
            # whatever the box holds.
            box = escape(self.id(n))
            options = "".join('<li role="option" id="%s-%d">%s</li>' % (box, k, escape(self.tr(i)))
                              for k, i in enumerate(w.items))
            return ('<input type="text" %s role="combobox" aria-autocomplete="none" aria-expanded="false" '
                    'aria-controls="%s-items" aria-label="%s" title="%s" autocomplete="off" spellcheck="false">'
                    '<button type="button" id="%s-open" class="ctl drop" tabindex="-1" aria-label="%s" '
                    'aria-expanded="false" aria-controls="%s-items"></button>'
                    '<ul role="listbox" id="%s-items" class="ctl" aria-label="%s" hidden>%s</ul>') % (
                common, box, label, escape(self.tr(w.text("toolTip"))), box, label, box, box, label, options)
        if w.cls == "QPlainTextEdit":
            wrap = ' wrap="off"' if w.text("lineWrapMode") == "QPlainTextEdit::NoWrap" else ""
            tabindex = "" if w.tab_stop else ' tabindex="-1"'
            # autocomplete off: a browser that restores form fields on reload
            # would hand the lists their old lines.
            return '<textarea %s readonly aria-label="%s" spellcheck="false" autocomplete="off"%s%s>%s</textarea>' % (
                common, label, wrap, tabindex, escape(self.start.get(n, self.tr(w.text("plainText")))))
        if w.cls == "QLabel":
            # The clock is read as its text beside its caption; blank until
            # the program shows the time.
            return "<div %s>%s</div>" % (common, "" if w.clock else escape(self.tr(w.text("text"))))
        if w.cls == "QFrame":
            return '<div %s aria-hidden="true"></div>' % common.replace('class="ctl"', 'class="ctl bevel"')
        raise SystemExit("ui2web: no web control for %s" % w.cls)

    def css(self):
        rules = []
        width, height = self.form.size
        rules.append("#%s > .client { width: %dpx; height: %dpx; %s }" % (self.name, width, height, font_css(self.form.font)))
        for w in self.form.widgets:
            x, y, cw, ch = w.rect
            rule = "left: %dpx; top: %dpx; width: %dpx; height: %dpx;" % (x, y, cw, ch)
            if w.font:
                family, points, bold, italic = w.font
                rule += " " + font_css((family or self.form.font[0], points or self.form.font[1], bold, italic))
            if "AlignHCenter" in w.text("alignment"):
                rule += " text-align: center;"
            if w.text("verticalScrollBarPolicy") == "Qt::ScrollBarAlwaysOn":
                rule += " overflow-y: scroll;"
            elif w.text("verticalScrollBarPolicy") == "Qt::ScrollBarAlwaysOff":
                rule += " overflow: hidden;"
            rules.append("#%s { %s }" % (self.id(w.name), rule))
            if w.cls == "QComboBox":
                # the drop button drawn inside the box's right edge, its hit box
                # 24 px square around it (the least target WCAG 2.2 allows),
                # its transparent border the difference; the list below the box
                dx, dy, dw, dh = x + cw - 18, y + 2, 16, ch - 4
                side = max(24, dw, dh)
                left, top = (side - dw) // 2, (side - dh) // 2
                rules.append("#%s-open { left: %dpx; top: %dpx; width: %dpx; height: %dpx; "
                             "border-width: %dpx %dpx %dpx %dpx; }" % (
                                 self.id(w.name), dx - left, dy - top, side, side,
                                 top, side - dw - left, side - dh - top, left))
                rules.append("#%s-items { left: %dpx; top: %dpx; min-width: %dpx; }" % (self.id(w.name), x, y + ch, cw))
        return "\n".join(rules)

    def menubar(self):
        bar = self.form.menubar
        if bar is None:
            return ""

        def item(entry):
            name = escape(entry.name)
            if isinstance(entry, forms.Menu):
                markup, letter = caption(self.tr(entry.title))
                entries = "".join(item(e) for e in entry.entries)
                return ('<li role="none"><div role="menuitem" tabindex="-1" id="%s" data-name="%s" '
                        'data-mnemonic="%s" aria-haspopup="menu" aria-expanded="false">%s</div>'
                        '<ul role="menu" id="%s-menu" aria-label="%s" hidden>%s</ul></li>') % (
                    escape(self.id(entry.name)), name, escape(letter), markup, escape(self.id(entry.name)),
                    escape(plain(self.tr(entry.title))), entries)
            if entry.separator:
                return '<li role="separator"></li>'
            markup, letter = caption(self.tr(entry.text))
            shortcut = entry.shortcut
            keys = (' data-shortcut="%s" aria-keyshortcuts="%s"' % (escape(shortcut), escape(forms.web_key(shortcut)))
                    if shortcut else "")
            shown = '<span class="shortcut" aria-hidden="true">%s</span>' % escape(shortcut) if shortcut else ""
            return ('<li role="menuitem" tabindex="-1" id="%s" data-name="%s" data-mnemonic="%s"%s>'
                    '<span>%s</span>%s</li>') % (escape(self.id(entry.name)), name, escape(letter), keys, markup, shown)

        entries = "".join(item(e) for e in bar.entries)
        return '<ul role="menubar" id="%s" aria-label="%s">%s</ul>' % (
            escape(self.id(bar.name)), escape(self.texts["menu"]), entries)

    def markup(self):
        controls = "\n".join("  " + self.control(w) for w in self.form.tab_stops + [
            w for w in self.form.widgets if w not in self.form.tab_stops])
        client = '<div class="client">\n%s\n</div>' % controls
        name, title = escape(self.name), escape(self.title)
        if self.form.main:
            # The main window is the page's main landmark, its title the heading.
            # Busy until the program runs (page/loader.js clears it).
            return ('<main id="%s" class="window main" aria-labelledby="%s-title" aria-busy="true">\n'
                    '<h1 id="%s-title" class="title">%s</h1>\n%s\n%s\n</main>') % (
                name, name, name, title, self.menubar(), client)
        frame = ('<div class="caption"><span id="%s-caption">%s</span>'
                 '<button type="button" class="close" data-name="close" tabindex="-1" aria-label="%s">'
                 '×</button></div>') % (name, title, escape(self.texts["close"]))
        if self.form.modal:
            return '<dialog id="%s" class="window" aria-labelledby="%s-caption">\n%s\n%s\n</dialog>' % (
                name, name, frame, client)
        return ('<div id="%s" class="window" role="dialog" aria-labelledby="%s-caption" hidden>\n%s\n%s\n</div>') % (
            name, name, frame, client)


# The page's template: $name a value of the generator, {{text}} a text of the
# page; lines that start with ## are the template's own comments.
FIELD = re.compile(r"\{\{(.+?)\}\}|\$(\w+)")


def fill(template, values, translate, quote):
    """The template with its fields filled in, each value quoted as the file
    needs; markup values (the windows, the chooser) are taken as they are."""
    lines = "".join(line for line in template.splitlines(True) if not line.startswith("##"))

    def field(match):
        if match[1]:
            return quote(translate("Page", match[1]))
        value = values[match[2]]
        return value if isinstance(value, Markup) else quote(value)

    return FIELD.sub(field, lines)


class Markup(str):
    """Markup the generator has written, its texts escaped already."""


def page(template, uis, start, language, translate, pages):
    """One language's page; the source's with the chooser of the others."""
    windows = [Page(uis[0], start, translate)] + [Page(p, None, translate) for p in uis[1:]]
    digest, chooser = "", ""
    if language == "cs" and pages:
        script = CHOOSER % json.dumps(sorted(pages.items()))
        digest = " 'sha256-%s'" % base64.b64encode(hashlib.sha256(script.encode("utf-8")).digest()).decode()
        chooser = "\n<script>%s</script>" % script
    values = {"lang": language, "chooser_digest": digest, "chooser": Markup(chooser), "title": windows[0].title,
              "manifest": manifest_name(language), "windows": Markup("\n".join(w.markup() for w in windows))}
    return fill(template, values, translate, escape)


def manifest_name(language):
    return "manifest.webmanifest" if language == "cs" else "manifest.%s.webmanifest" % language


def page_name(language):
    return "index.html" if language == "cs" else "index.%s.html" % language


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    args = sys.argv[1:]
    start, po_dir = {}, None
    while args[:1] in (["--start"], ["--po"]):
        if args[0] == "--start":
            start = json.loads(read(args[1]))
        else:
            po_dir = args[1]
        args = args[2:]
    if len(args) != 7:
        raise SystemExit("usage: ui2web.py [--start LISTS.json] [--po PO_DIR] STYLE.css PAGE.in MANIFEST.in OUTDIR "
                         "Unit1.ui Unit2.ui Unit3.ui")
    style, template, manifest, outdir, *uis = args
    languages = {"cs": czech}
    if po_dir:
        languages.update({language: catalogue_of(os.path.join(po_dir, language + ".po"))
                          for language in catalogue.languages(po_dir)})
    pages = {language: page_name(language) for language in languages if language != "cs"}
    os.makedirs(outdir, exist_ok=True)
    template, manifest = read(template), read(manifest)
    for language, translate in languages.items():
        write(os.path.join(outdir, page_name(language)), page(template, uis, start, language, translate, pages))
        write(os.path.join(outdir, manifest_name(language)), fill(
            manifest, {"lang": language}, translate, lambda text: json.dumps(text, ensure_ascii=False)[1:-1]))
    css = read(style) + "\n/* Generated from the .ui files. */\n" + "\n".join(Page(p).css() for p in uis) + "\n"
    write(os.path.join(outdir, "kvadrel.css"), css)


if __name__ == "__main__":
    main()
