#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the Win32 description of one window from its Qt Designer .ui file.

    ui2win.py Unit1.ui ui_Unit1.h

The .ui file stays the one description of the window: geometry, captions,
fonts, tab order, the menu with its shortcuts, the help text, the colour
box's items and hint all reach the Windows build through this header.
Standard library only.
"""
import sys

from forms import Form, win32_key

# Qt's frame shapes as Win32 static styles.
FRAME_STYLES = {"QFrame::Panel": "SS_SUNKEN", "QFrame::Box": "SS_ETCHEDFRAME", "QFrame::StyledPanel": "SS_SUNKEN"}

CONTROL_ID_BASE = 100  # controls, in the order the .ui file lists them
COMMAND_ID_BASE = 200  # menu items, in the order of their actions


def wide(text):
    """A C++ wide string literal; letters outside ASCII as universal names."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\t":
            out.append("\\t")
        elif 32 <= code < 127:
            out.append(ch)
        elif code <= 0xFFFF:
            out.append("\\u%04x" % code)
        else:
            out.append("\\U%08x" % code)
    return 'L"' + "".join(out) + '"'


def font_design(font, window_font, charset):
    family, points, bold, italic = font
    family = family or window_font[0]
    points = points or window_font[1]
    pixels = round(points * 96 / 72)  # points at 96 dpi: 8 pt is 11 px
    return "{ %s, %d, %s, %s, %s }" % (wide(family), pixels, str(bold).lower(), str(italic).lower(), charset)


def control_style(widget):
    """Window class, style and extended style of one widget."""
    cls = widget.cls
    if cls == "QPushButton":
        return "L\"BUTTON\"", "BS_DEFPUSHBUTTON" if widget.flag["default"] else "BS_PUSHBUTTON", "0"
    if cls == "QComboBox":
        kind = "CBS_DROPDOWN | CBS_AUTOHSCROLL" if widget.flag["editable"] else "CBS_DROPDOWNLIST"
        return "L\"COMBOBOX\"", kind + " | WS_VSCROLL", "0"
    if cls == "QPlainTextEdit":
        # ES_AUTOVSCROLL even without a scroll bar: an edit without it
        # refuses every line beyond its height.
        style = ["ES_MULTILINE", "ES_AUTOVSCROLL"]
        if widget.flag["readOnly"]:
            style.append("ES_READONLY")
        if widget.text("verticalScrollBarPolicy") != "Qt::ScrollBarAlwaysOff":
            style.append("WS_VSCROLL")
        if widget.text("lineWrapMode") == "QPlainTextEdit::NoWrap":
            style.append("ES_AUTOHSCROLL")
        return "L\"EDIT\"", " | ".join(style), "WS_EX_CLIENTEDGE"
    if cls == "QLabel":
        alignment = widget.text("alignment")
        if "AlignHCenter" in alignment:
            align = "SS_CENTER"
        elif "AlignRight" in alignment:
            align = "SS_RIGHT"
        elif widget.flag["wordWrap"]:
            align = "SS_LEFT"
        else:
            align = "SS_LEFTNOWORDWRAP"  # cut off at the label's edge, never wrapped
        return "L\"STATIC\"", align + " | SS_NOPREFIX", "0"
    if cls == "QFrame":
        return "L\"STATIC\"", FRAME_STYLES.get(widget.text("frameShape"), "SS_ETCHEDFRAME"), "0"
    raise SystemExit("ui2win: no Win32 control for %s" % cls)


def control_text(widget):
    if widget.cls == "QPlainTextEdit":
        return widget.text("plainText").replace("\n", "\r\n")  # an edit's lines end in CR LF
    return widget.text("text")


def accelerator(shortcut, command):
    return "{ %s, %s, %s }" % (*win32_key(shortcut), command)


def generate(ui_path):
    form = Form(ui_path)
    window_font = form.font
    x, y = form.rect[:2]
    width, height = form.size
    body = []

    ids = {w.name: CONTROL_ID_BASE + i for i, w in enumerate(form.widgets)}
    body.append("enum : int {")
    body += ["    id%s = %d," % (n, i) for n, i in ids.items()]
    body.append("};")
    body.append("")
    body.append("inline constexpr vcl::TFontDesign windowFont %s;" % font_design(window_font, window_font, "DEFAULT_CHARSET"))

    for w in form.widgets:
        n = w.name
        cls, style, ex_style = control_style(w)
        if w.tab_stop:
            style += " | WS_TABSTOP"
        font_ref = "nullptr"
        if w.font:
            # The lists' and the labels' own fonts are Central European.
            body.append("inline constexpr vcl::TFontDesign %sFont %s;" % (n, font_design(w.font, window_font, "EASTEUROPE_CHARSET")))
            font_ref = "&%sFont" % n
        accessible = w.text("accessibleName")
        body.append("inline constexpr vcl::TControlDesign %s { id%s, %s, %s, %s, { %d, %d, %d, %d }, %s, %s, %s };" % (
            n, n, cls, style, ex_style, *w.rect, wide(control_text(w)), font_ref, wide(accessible) if accessible else "nullptr"))
        if w.items:
            body.append("inline constexpr const wchar_t* %sItems[] = { %s };" % (n, ", ".join(wide(i) for i in w.items)))
        tip = w.text("toolTip")
        if tip:
            body.append("inline constexpr const wchar_t* %sHint = %s;" % (n, wide(tip)))

    # Creation order is tab order, and z-order: the tab stops first, then the
    # rest with the last listed on top, as Qt stacks siblings.
    order = [w.name for w in form.tab_stops]
    order += [w.name for w in reversed(form.widgets) if w.name not in order]
    body.append("inline constexpr const vcl::TControlDesign* controls[] = { %s };" % ", ".join("&" + n for n in order))

    named = dict(ids)
    menu_ref, accel_ref = "{}", "{}"
    if form.menubar is not None:
        commands = {n: COMMAND_ID_BASE + i for i, n in enumerate(form.actions)
                    if not form.actions[n].separator}
        body.append("enum : int {")
        body += ["    id%s = %d," % (n, i) for n, i in commands.items()]
        body.append("};")
        accels = []

        def item(entry):
            if entry in form.menus():
                return "{ %s, 0, %sItems }" % (wide(entry.title), entry.name)
            if entry.separator:
                return "{ nullptr, 0, {} }"
            caption = entry.text
            if entry.shortcut:
                caption += "\t" + entry.shortcut
                accels.append(accelerator(entry.shortcut, "id" + entry.name))
            return "{ %s, id%s, {} }" % (wide(caption), entry.name)

        for m in form.menus():
            entries = [item(e) for e in m.entries]
            body.append("inline constexpr vcl::TMenuDesign %sItems[] = {\n    %s,\n};" % (m.name, ",\n    ".join(entries)))
        entries = [item(e) for e in form.menubar.entries]
        body.append("inline constexpr vcl::TMenuDesign menu[] = {\n    %s,\n};" % ",\n    ".join(entries))
        body.append("inline constexpr ACCEL accelerators[] = {\n    %s,\n};" % ",\n    ".join(accels))
        menu_ref, accel_ref = "menu", "accelerators"
        named.update(commands)

    # The controls and menu items by their object names, for the tables of
    # the core that name them.
    body.append("inline constexpr std::pair<std::string_view, int> ids[] = {\n    %s,\n};" % ",\n    ".join(
        '{ "%s", id%s }' % (n, n) for n in named))
    body.append("inline constexpr vcl::TFormDesign form { %s, %s, { %d, %d, %d, %d }, windowFont, controls, %s, %s };" % (
        wide(form.name), wide(form.title), x, y, width, height, menu_ref, accel_ref))

    return "\n".join([
        "// Generated by scripts/ui2win.py from %s: edit the .ui file, not this one." % ui_path.rsplit("/", 1)[-1],
        "#pragma once",
        "",
        '#include "Forms.h"',
        "",
        "#include <string_view>",
        "#include <utility>",
        "",
        "namespace Ui::%s {" % form.name,
        "",
        *body,
        "",
        "} // namespace Ui::%s" % form.name,
        "",
    ])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: ui2win.py FORM.ui OUTPUT.h")
    text = generate(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
