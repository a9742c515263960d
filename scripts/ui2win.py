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
import xml.etree.ElementTree as ET

# Qt's frame shapes as Win32 static styles.
FRAME_STYLES = {"QFrame::Panel": "SS_SUNKEN", "QFrame::Box": "SS_ETCHEDFRAME", "QFrame::StyledPanel": "SS_SUNKEN"}

# Shortcut key names of Qt as virtual-key codes; letters and digits stand for themselves.
KEYS = {"Ins": "VK_INSERT", "Del": "VK_DELETE", "Home": "VK_HOME", "End": "VK_END",
        "PgUp": "VK_PRIOR", "PgDown": "VK_NEXT", "Esc": "VK_ESCAPE", "Return": "VK_RETURN",
        "Space": "VK_SPACE", "Tab": "VK_TAB", "Backspace": "VK_BACK"}
MODIFIERS = {"Ctrl": "FCONTROL", "Shift": "FSHIFT", "Alt": "FALT"}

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


def prop(element, name):
    """The value element of a widget's property, or None."""
    for p in element.findall("property"):
        if p.get("name") == name:
            return p[0] if len(p) else None
    return None


def text_of(element, name, default=""):
    value = prop(element, name)
    return value.text or "" if value is not None else default


def font_of(element):
    """(family, pointsize, bold, italic) of a widget's own font, or None.

    Only this function knows how the .ui file writes a font.
    """
    font = prop(element, "font")
    if font is None or font.tag != "font":
        return None
    return (font.findtext("family"), int(font.findtext("pointsize") or 0),
            font.findtext("bold") == "true", font.findtext("italic") == "true")


def font_design(font, window_font, charset):
    family, points, bold, italic = font
    family = family or window_font[0]
    points = points or window_font[1]
    pixels = round(points * 96 / 72)  # points at 96 dpi: 8 pt is 11 px
    return "{ %s, %d, %s, %s, %s }" % (wide(family), pixels, str(bold).lower(), str(italic).lower(), charset)


def rect_of(element):
    r = prop(element, "geometry")
    return tuple(int(r.findtext(k)) for k in ("x", "y", "width", "height"))


def control_style(widget):
    """Window class, style and extended style of one widget."""
    cls = widget.get("class")
    if cls == "QPushButton":
        default = text_of(widget, "default") == "true"
        return "L\"BUTTON\"", "BS_DEFPUSHBUTTON" if default else "BS_PUSHBUTTON", "0"
    if cls == "QComboBox":
        kind = "CBS_DROPDOWN | CBS_AUTOHSCROLL" if text_of(widget, "editable") == "true" else "CBS_DROPDOWNLIST"
        return "L\"COMBOBOX\"", kind + " | WS_VSCROLL", "0"
    if cls == "QPlainTextEdit":
        # ES_AUTOVSCROLL even without a scroll bar: an edit without it
        # refuses every line beyond its height.
        style = ["ES_MULTILINE", "ES_AUTOVSCROLL"]
        if text_of(widget, "readOnly") == "true":
            style.append("ES_READONLY")
        if text_of(widget, "verticalScrollBarPolicy") != "Qt::ScrollBarAlwaysOff":
            style.append("WS_VSCROLL")
        if text_of(widget, "lineWrapMode") == "QPlainTextEdit::NoWrap":
            style.append("ES_AUTOHSCROLL")
        return "L\"EDIT\"", " | ".join(style), "WS_EX_CLIENTEDGE"
    if cls == "QLabel":
        alignment = text_of(widget, "alignment")
        if "AlignHCenter" in alignment:
            align = "SS_CENTER"
        elif "AlignRight" in alignment:
            align = "SS_RIGHT"
        elif text_of(widget, "wordWrap") == "true":
            align = "SS_LEFT"
        else:
            align = "SS_LEFTNOWORDWRAP"  # cut off at the label's edge, never wrapped
        return "L\"STATIC\"", align + " | SS_NOPREFIX", "0"
    if cls == "QFrame":
        return "L\"STATIC\"", FRAME_STYLES.get(text_of(widget, "frameShape"), "SS_ETCHEDFRAME"), "0"
    raise SystemExit("ui2win: no Win32 control for %s" % cls)


def control_text(widget):
    if widget.get("class") == "QPlainTextEdit":
        return text_of(widget, "plainText").replace("\n", "\r\n")  # an edit's lines end in CR LF
    return text_of(widget, "text")


def accelerator(shortcut, command):
    *mods, key = shortcut.split("+")
    flags = ["FVIRTKEY"] + [MODIFIERS[m] for m in mods]
    if key in KEYS:
        vk = KEYS[key]
    elif key.startswith("F") and key[1:].isdigit():
        vk = "VK_F" + key[1:]
    elif len(key) == 1 and key.isalnum():
        vk = "'%s'" % key.upper()
    else:
        raise SystemExit("ui2win: unknown key in shortcut %s" % shortcut)
    return "{ %s, %s, %s }" % (" | ".join(flags), vk, command)


def generate(ui_path):
    root = ET.parse(ui_path).getroot()
    form = root.find("widget")
    name = form.get("name")
    window_font = font_of(form)
    x, y, width, height = rect_of(form)
    body = []

    # A main window's client area is its central widget's fixed size; the
    # menu bar lies outside it.
    central = form.find("widget[@class='QWidget']") if form.get("class") == "QMainWindow" else None
    if central is not None:
        size = prop(central, "minimumSize")
        width, height = int(size.findtext("width")), int(size.findtext("height"))
        parent = central
    else:
        parent = form

    widgets = [w for w in parent.findall("widget")]
    ids = {w.get("name"): CONTROL_ID_BASE + i for i, w in enumerate(widgets)}
    body.append("enum : int {")
    body += ["    id%s = %d," % (n, i) for n, i in ids.items()]
    body.append("};")
    body.append("")
    body.append("inline constexpr vcl::TFontDesign windowFont %s;" % font_design(window_font, window_font, "DEFAULT_CHARSET"))

    tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    for w in widgets:
        n = w.get("name")
        cls, style, ex_style = control_style(w)
        if n in tab_order or (not tab_order and w.get("class") != "QLabel" and w.get("class") != "QFrame"):
            style += " | WS_TABSTOP"
        font = font_of(w)
        font_ref = "nullptr"
        if font:
            # The lists' and the labels' own fonts are Central European.
            body.append("inline constexpr vcl::TFontDesign %sFont %s;" % (n, font_design(font, window_font, "EASTEUROPE_CHARSET")))
            font_ref = "&%sFont" % n
        accessible = text_of(w, "accessibleName")
        body.append("inline constexpr vcl::TControlDesign %s { id%s, %s, %s, %s, { %d, %d, %d, %d }, %s, %s, %s };" % (
            n, n, cls, style, ex_style, *rect_of(w), wide(control_text(w)), font_ref, wide(accessible) if accessible else "nullptr"))
        items = [i.find("property/string").text for i in w.findall("item")]
        if items:
            body.append("inline constexpr const wchar_t* %sItems[] = { %s };" % (n, ", ".join(wide(i) for i in items)))
        tip = text_of(w, "toolTip")
        if tip:
            body.append("inline constexpr const wchar_t* %sHint = %s;" % (n, wide(tip)))

    # Creation order is tab order, and z-order: the tab stops first, then the
    # rest with the last listed on top, as Qt stacks siblings.
    order = [n for n in tab_order if n in ids] if tab_order else [w.get("name") for w in widgets if "WS_TABSTOP" in control_style(w)[1]]
    order += [w.get("name") for w in reversed(widgets) if w.get("name") not in order]
    body.append("inline constexpr const vcl::TControlDesign* controls[] = { %s };" % ", ".join("&" + n for n in order))

    named = dict(ids)
    menu_ref, accel_ref = "{}", "{}"
    menubar = form.find("widget[@class='QMenuBar']")
    if menubar is not None:
        actions = {a.get("name"): a for a in form.findall("action")}
        commands = {n: COMMAND_ID_BASE + i for i, n in enumerate(actions)}
        body.append("enum : int {")
        body += ["    id%s = %d," % (n, i) for n, i in commands.items() if text_of(actions[n], "separator") != "true"]
        body.append("};")
        menus = {m.get("name"): m for m in menubar.findall("widget[@class='QMenu']")}
        accels = []

        def item(action_name):
            if action_name in menus:
                m = menus[action_name]
                return "{ %s, 0, %sItems }" % (wide(text_of(m, "title")), action_name)
            a = actions[action_name]
            if text_of(a, "separator") == "true":
                return "{ nullptr, 0, {} }"
            caption = text_of(a, "text")
            shortcut = text_of(a, "shortcut")
            if shortcut:
                caption += "\t" + shortcut
                accels.append(accelerator(shortcut, "id" + action_name))
            return "{ %s, id%s, {} }" % (wide(caption), action_name)

        for m in menus.values():
            entries = [item(a.get("name")) for a in m.findall("addaction")]
            body.append("inline constexpr vcl::TMenuDesign %sItems[] = {\n    %s,\n};" % (m.get("name"), ",\n    ".join(entries)))
        entries = [item(a.get("name")) for a in menubar.findall("addaction")]
        body.append("inline constexpr vcl::TMenuDesign menu[] = {\n    %s,\n};" % ",\n    ".join(entries))
        body.append("inline constexpr ACCEL accelerators[] = {\n    %s,\n};" % ",\n    ".join(accels))
        menu_ref, accel_ref = "menu", "accelerators"
        named.update({n: i for n, i in commands.items() if text_of(actions[n], "separator") != "true"})

    # The controls and menu items by their object names, for the tables of
    # the core that name them.
    body.append("inline constexpr std::pair<std::string_view, int> ids[] = {\n    %s,\n};" % ",\n    ".join(
        '{ "%s", id%s }' % (n, n) for n in named))
    body.append("inline constexpr vcl::TFormDesign form { %s, %s, { %d, %d, %d, %d }, windowFont, controls, %s, %s };" % (
        wide(name), wide(text_of(form, "windowTitle")), x, y, width, height, menu_ref, accel_ref))

    return "\n".join([
        "// Generated by scripts/ui2win.py from %s: edit the .ui file, not this one." % ui_path.rsplit("/", 1)[-1],
        "#pragma once",
        "",
        '#include "Forms.h"',
        "",
        "#include <string_view>",
        "#include <utility>",
        "",
        "namespace Ui::%s {" % name,
        "",
        *body,
        "",
        "} // namespace Ui::%s" % name,
        "",
    ])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: ui2win.py FORM.ui OUTPUT.h")
    text = generate(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
