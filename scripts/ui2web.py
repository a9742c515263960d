#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the page of the browser build from the three Qt Designer .ui files.

    ui2web.py [--start LISTS.json] [--po PO_DIR] STYLE.css MANIFEST.in OUTDIR Unit1.ui Unit2.ui Unit3.ui

OUTDIR gets index.html (the windows' markup: the page shows them before
the program is loaded, with the lists' texts at start from LISTS.json,
which the core writes at build time, and the clock blank, for it shows no
time until the program runs), kvadrel.css (STYLE.css followed by each
control's place and font) and manifest.webmanifest. With PO_DIR, each
language of its LINGUAS gets its own page, index.LANG.html, and manifest,
its texts from PO_DIR/LANG.po; index.html, in Czech as the .ui files are
written, opens the page of the browser's language instead, chosen as the
desktop builds choose. Layout, captions, fonts, tab order, mnemonics,
the menu with its shortcuts, the help text, the colour box's items and its
hint all come from the .ui files. One design pixel is one CSS pixel.
Every element of a window has the id FORM-NAME. Standard library only.
"""
import base64
import hashlib
import html
import json
import os
import sys
import xml.etree.ElementTree as ET

import catalogue  # noqa: E402

# How a .ui file writes a property, a geometry and a font: read as the
# Windows generator reads them.
from ui2win import font_of, prop, rect_of, text_of  # noqa: E402

# The designed families first, then their metric stand-ins, then the generic
# family.
FAMILIES = {
    "Arial": ['"Arial"', '"Liberation Sans"', '"Arimo"', "sans-serif"],
    "MS Sans Serif": ['"MS Sans Serif"', '"Microsoft Sans Serif"', '"Liberation Sans"', '"DejaVu Sans"',
                      "sans-serif"],
    "Comic Sans MS": ['"Comic Sans MS"', '"Comic Neue"', "cursive"],
}

# The page's policy: its own scripts only, WebAssembly compiled from its own
# file, nothing from any other host.
POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
          "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
          "worker-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'")


def page_texts(translate):
    """The page's own texts, beside the windows': the end, a program that
    could not load, a new version ready; the names of the menu bar and the
    close box."""
    return {
        "description": translate(
            "Page", "Kvadrel: deset čísel, jejich řazení, průměr a maximum. Běží v prohlížeči i bez připojení."),
        "summary": translate("Page", "Pokusy s deseti celými čísly"),
        "ended": translate("Page", "Kvadrel skončil."),
        "restart": translate("Page", "Spustit znovu"),
        "failed": translate("Page", "Kvadrel se nepodařilo načíst. Zkontrolujte připojení k internetu."),
        "retry": translate("Page", "Zkusit znovu"),
        "update": translate("Page", "Je připravena nová verze Kvadrelu."),
        "reload": translate("Page", "Spustit novou verzi"),
        "menu": translate("Page", "Nabídka"),
        "close": translate("Page", "Zavřít"),
    }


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


def caption(text):
    """A caption's markup with its mnemonic underlined, and the mnemonic."""
    i = text.find("&")
    if i < 0 or i + 1 >= len(text):
        return html.escape(text), ""
    letter = text[i + 1]
    return html.escape(text[:i]) + "<u>" + html.escape(letter) + "</u>" + html.escape(text[i + 2:]), letter.lower()


def plain(text):
    return text.replace("&", "")


def attr(value):
    return html.escape(value, quote=True)


class Form:
    def __init__(self, path, start=None, translate=czech):
        self.start = start or {}  # control name -> its text at start
        self.root = ET.parse(path).getroot()
        self.context = self.root.findtext("class")
        self.translate = translate
        self.texts = page_texts(translate)
        self.form = self.root.find("widget")
        self.name = self.form.get("name")
        self.title = self.text(self.form, "windowTitle")
        self.font = font_of(self.form)
        self.main = self.form.get("class") == "QMainWindow"
        central = self.form.find("widget[@class='QWidget']") if self.main else None
        if central is not None:
            size = prop(central, "minimumSize")
            self.size = int(size.findtext("width")), int(size.findtext("height"))
            self.parent = central
        else:
            self.size = rect_of(self.form)[2:]
            self.parent = self.form
        self.widgets = self.parent.findall("widget")

    def text(self, element, name):
        """A text of the design in the page's language."""
        return self.translate(self.context, text_of(element, name))

    def id(self, name):
        return "%s-%s" % (self.name, name)

    def tab_order(self):
        return [t.text for t in self.root.findall("tabstops/tabstop")]

    def ordered(self):
        """Tab stops in tab order, then the rest as listed: later ones lie on
        top, as Qt stacks siblings."""
        tabs = [t.text for t in self.root.findall("tabstops/tabstop")]
        by_name = {w.get("name"): w for w in self.widgets}
        first = [by_name[n] for n in tabs if n in by_name]
        return first + [w for w in self.widgets if w.get("name") not in tabs]

    def control(self, w):
        n, cls = w.get("name"), w.get("class")
        common = 'id="%s" data-name="%s" class="ctl"' % (self.id(n), n)
        label = self.text(w, "accessibleName")
        if cls == "QPushButton":
            markup, letter = caption(self.text(w, "text"))
            default = ' data-default=""' if text_of(w, "default") == "true" else ""
            if self.main and n == self.tab_order()[0]:
                default += " data-start-focus"  # the first tab stop has the focus at start (page.js)
            return '<button type="button" %s data-mnemonic="%s"%s>%s</button>' % (common, letter, default, markup)
        if cls == "QComboBox":
            # An editable combo box (the WAI-ARIA combobox pattern): its
            # button or Alt+Down opens the list, which shows every item
            # whatever the box holds.
            items = [self.translate(self.context, i.find("property/string").text) for i in w.findall("item")]
            options = "".join('<li role="option" id="%s-%d">%s</li>' % (self.id(n), k, html.escape(i))
                              for k, i in enumerate(items))
            tip = self.text(w, "toolTip")
            return ('<input type="text" %s role="combobox" aria-autocomplete="none" aria-expanded="false" '
                    'aria-controls="%s-items" aria-label="%s" title="%s" autocomplete="off" spellcheck="false">'
                    '<button type="button" id="%s-open" class="ctl drop" tabindex="-1" aria-label="%s" '
                    'aria-expanded="false" aria-controls="%s-items"></button>'
                    '<ul role="listbox" id="%s-items" class="ctl" aria-label="%s" hidden>%s</ul>') % (
                common, self.id(n), attr(label), attr(tip), self.id(n), attr(label), self.id(n), self.id(n),
                attr(label), options)
        if cls == "QPlainTextEdit":
            wrap = ' wrap="off"' if text_of(w, "lineWrapMode") == "QPlainTextEdit::NoWrap" else ""
            tabindex = "" if n in [t.text for t in self.root.findall("tabstops/tabstop")] else ' tabindex="-1"'
            # autocomplete off: a browser that restores form fields on reload
            # would hand the lists their old lines.
            return '<textarea %s readonly aria-label="%s" spellcheck="false" autocomplete="off"%s%s>%s</textarea>' % (
                common, attr(label), wrap, tabindex, html.escape(self.start.get(n, self.text(w, "plainText"))))
        if cls == "QLabel":
            text = html.escape(self.text(w, "text"))
            if n == "lTime":
                # The clock, read as its text beside its caption; blank
                # until the program shows the time.
                return "<div %s></div>" % common
            return "<div %s>%s</div>" % (common, text)
        if cls == "QFrame":
            return '<div %s aria-hidden="true"></div>' % common.replace('class="ctl"', 'class="ctl bevel"')
        raise SystemExit("ui2web: no web control for %s" % cls)

    def css(self):
        rules = []
        width, height = self.size
        rules.append("#%s > .client { width: %dpx; height: %dpx; %s }" % (self.name, width, height, font_css(self.font)))
        for w in self.widgets:
            x, y, cw, ch = rect_of(w)
            rule = "left: %dpx; top: %dpx; width: %dpx; height: %dpx;" % (x, y, cw, ch)
            font = font_of(w)
            if font:
                family, points, bold, italic = font
                rule += " " + font_css((family or self.font[0], points or self.font[1], bold, italic))
            if "AlignHCenter" in text_of(w, "alignment"):
                rule += " text-align: center;"
            if text_of(w, "verticalScrollBarPolicy") == "Qt::ScrollBarAlwaysOn":
                rule += " overflow-y: scroll;"
            elif text_of(w, "verticalScrollBarPolicy") == "Qt::ScrollBarAlwaysOff":
                rule += " overflow: hidden;"
            rules.append("#%s { %s }" % (self.id(w.get("name")), rule))
            if w.get("class") == "QComboBox":
                # the drop button drawn inside the box's right edge, its hit box
                # 24 px square around it (the least target WCAG 2.2 allows),
                # its transparent border the difference; the list below the box
                dx, dy, dw, dh = x + cw - 18, y + 2, 16, ch - 4
                side = max(24, dw, dh)
                left, top = (side - dw) // 2, (side - dh) // 2
                rules.append("#%s-open { left: %dpx; top: %dpx; width: %dpx; height: %dpx; "
                             "border-width: %dpx %dpx %dpx %dpx; }" % (
                                 self.id(w.get("name")), dx - left, dy - top, side, side,
                                 top, side - dw - left, side - dh - top, left))
                rules.append("#%s-items { left: %dpx; top: %dpx; min-width: %dpx; }" % (
                    self.id(w.get("name")), x, y + ch, cw))
        return "\n".join(rules)

    def menubar(self):
        menubar = self.form.find("widget[@class='QMenuBar']")
        if menubar is None:
            return ""
        actions = {a.get("name"): a for a in self.form.findall("action")}
        menus = {m.get("name"): m for m in menubar.findall("widget[@class='QMenu']")}

        def item(name):
            if name in menus:
                m = menus[name]
                markup, letter = caption(self.text(m, "title"))
                entries = "".join(item(a.get("name")) for a in m.findall("addaction"))
                return ('<li role="none"><div role="menuitem" tabindex="-1" id="%s" data-name="%s" '
                        'data-mnemonic="%s" aria-haspopup="menu" aria-expanded="false">%s</div>'
                        '<ul role="menu" id="%s-menu" aria-label="%s" hidden>%s</ul></li>') % (
                    self.id(name), name, letter, markup, self.id(name), attr(plain(self.text(m, "title"))), entries)
            a = actions[name]
            if text_of(a, "separator") == "true":
                return '<li role="separator"></li>'
            markup, letter = caption(self.text(a, "text"))
            shortcut = text_of(a, "shortcut")
            keys = ' data-shortcut="%s" aria-keyshortcuts="%s"' % (shortcut, shortcut.replace("Ctrl", "Control").replace("Ins", "Insert")) \
                if shortcut else ""
            shown = '<span class="shortcut" aria-hidden="true">%s</span>' % shortcut if shortcut else ""
            return ('<li role="menuitem" tabindex="-1" id="%s" data-name="%s" data-mnemonic="%s"%s>'
                    '<span>%s</span>%s</li>') % (self.id(name), name, letter, keys, markup, shown)

        entries = "".join(item(a.get("name")) for a in menubar.findall("addaction"))
        return '<ul role="menubar" id="%s" aria-label="%s">%s</ul>' % (
            self.id(menubar.get("name")), attr(self.texts["menu"]), entries)

    def markup(self):
        controls = "\n".join("  " + self.control(w) for w in self.ordered())
        client = '<div class="client">\n%s\n</div>' % controls
        if self.main:
            # The main window is the page's main landmark, its title the heading.
            # Busy until the program runs (page.js clears it).
            return '<main id="%s" class="window main" aria-labelledby="%s-title" aria-busy="true">\n<h1 id="%s-title" class="title">%s</h1>\n%s\n%s\n</main>' % (
                self.name, self.name, self.name, html.escape(self.title), self.menubar(), client)
        title = ('<div class="caption"><span id="%s-caption">%s</span>'
                 '<button type="button" class="close" data-name="close" tabindex="-1" aria-label="%s">'
                 '×</button></div>') % (self.name, html.escape(self.title), attr(self.texts["close"]))
        if not any(w.get("class") == "QPushButton" for w in self.widgets):
            # A window with nothing to press is the modal one (Maximum).
            return '<dialog id="%s" class="window" aria-labelledby="%s-caption">\n%s\n%s\n</dialog>' % (
                self.name, self.name, title, client)
        return ('<div id="%s" class="window" role="dialog" aria-labelledby="%s-caption" hidden>\n%s\n%s\n</div>') % (
            self.name, self.name, title, client)


PAGE = """<!DOCTYPE html>
<!-- Generated by scripts/ui2web.py from the .ui files: edit those, not this. -->
<html lang="{lang}">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="{policy}">{chooser}
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="{description}">
<meta name="color-scheme" content="light dark">
<meta name="theme-color" content="#f0f0f0" media="(prefers-color-scheme: light)">
<meta name="theme-color" content="#2b2b2b" media="(prefers-color-scheme: dark)">
<title>{title}</title>
<link rel="manifest" href="{manifest}">
<link rel="icon" href="icon-32.png" sizes="32x32">
<link rel="stylesheet" href="kvadrel.css">
<link rel="preload" href="kvadrel.wasm" as="fetch" type="application/wasm" crossorigin>
<script src="kvadrel.js" defer></script>
</head>
<body>
<div id="desktop">
{windows}
<div id="announce" role="status"></div>
<div id="ended" hidden role="alert">{ended} <a id="ended-restart" href="./">{restart}</a></div>
</div>
<div id="notice" role="alert"></div>
<template id="failed-text">{failed} <button type="button" id="failed-retry">{retry}</button></template>
<template id="update-text">{update} <button type="button" id="update-reload">{reload}</button></template>
</body>
</html>
"""


def page(uis, start, language, translate, texts, pages):
    """One language's page; the source's with the chooser of the others."""
    forms = [Form(uis[0], start, translate)] + [Form(p, None, translate) for p in uis[1:]]
    policy, chooser = POLICY, ""
    if language == "cs" and pages:
        script = CHOOSER % json.dumps(sorted(pages.items()))
        digest = base64.b64encode(hashlib.sha256(script.encode("utf-8")).digest()).decode()
        policy = policy.replace("script-src 'self'", "script-src 'self' 'sha256-%s'" % digest)
        chooser = "\n<script>%s</script>" % script
    return PAGE.format(lang=language, policy=policy, chooser=chooser, title=html.escape(forms[0].title),
                       manifest=manifest_name(language), windows="\n".join(f.markup() for f in forms),
                       **{k: html.escape(v) for k, v in texts.items()})


def manifest_name(language):
    return "manifest.webmanifest" if language == "cs" else "manifest.%s.webmanifest" % language


def page_name(language):
    return "index.html" if language == "cs" else "index.%s.html" % language


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    args = sys.argv[1:]
    start, po_dir = {}, None
    while args[:1] in (["--start"], ["--po"]):
        if args[0] == "--start":
            with open(args[1], encoding="utf-8") as f:
                start = json.load(f)
        else:
            po_dir = args[1]
        args = args[2:]
    if len(args) != 6:
        raise SystemExit("usage: ui2web.py [--start LISTS.json] [--po PO_DIR] STYLE.css MANIFEST.in OUTDIR "
                         "Unit1.ui Unit2.ui Unit3.ui")
    style, manifest, outdir, *uis = args
    languages = {"cs": czech}
    if po_dir:
        languages.update({language: catalogue_of(os.path.join(po_dir, language + ".po"))
                          for language in catalogue.languages(po_dir)})
    pages = {language: page_name(language) for language in languages if language != "cs"}
    os.makedirs(outdir, exist_ok=True)
    with open(manifest, encoding="utf-8") as f:
        manifest = f.read()
    for language, translate in languages.items():
        texts = page_texts(translate)
        write(os.path.join(outdir, page_name(language)), page(uis, start, language, translate, texts, pages))
        write(os.path.join(outdir, manifest_name(language)), manifest.replace("@LANG@", language).replace(
            "@DESCRIPTION@", json.dumps(texts["summary"], ensure_ascii=False)[1:-1]))
    with open(style, encoding="utf-8") as f:
        css = f.read()
    css += "\n/* Generated from the .ui files. */\n" + "\n".join(Form(p).css() for p in uis) + "\n"
    write(os.path.join(outdir, "kvadrel.css"), css)


if __name__ == "__main__":
    main()
