# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Kvadrel's windows as their Qt Designer .ui files describe them, read once.

Everything that renders a window for a front-end (ui2win.py for Win32,
ui2web.py for the page), the catalogue's template (catalogue.py) and the
tests of both read the windows through Form: the widgets with their
geometry, fonts and texts, the tab order, the menu with its shortcuts,
which window is modal and which label is the clock. KEYS is the one table
of key names: how a shortcut of the .ui files is written for Win32's
accelerators and for the page. Standard library only.
"""
import xml.etree.ElementTree as ET

# The .ui properties whose strings uic passes to the translator, less the
# shortcuts, which stay the same in every language.
TRANSLATED = ("windowTitle", "text", "title", "toolTip", "accessibleName", "plainText")

# A shortcut's key as Qt writes it: its Win32 virtual-key code and its name
# in the page's aria-keyshortcuts (KeyboardEvent.key's, Space for " "),
# which the page's script matches the keys against.
# Letters, digits and F1 to F24 stand for themselves in Qt and the browser.
KEYS = {"Ins": ("VK_INSERT", "Insert"), "Del": ("VK_DELETE", "Delete"), "Home": ("VK_HOME", "Home"),
        "End": ("VK_END", "End"), "PgUp": ("VK_PRIOR", "PageUp"), "PgDown": ("VK_NEXT", "PageDown"),
        "Esc": ("VK_ESCAPE", "Escape"), "Return": ("VK_RETURN", "Enter"), "Space": ("VK_SPACE", "Space"),
        "Tab": ("VK_TAB", "Tab"), "Backspace": ("VK_BACK", "Backspace")}
MODIFIERS = {"Ctrl": ("FCONTROL", "Control"), "Shift": ("FSHIFT", "Shift"), "Alt": ("FALT", "Alt")}


def split_shortcut(shortcut):
    """(modifiers, key) of a shortcut such as Ctrl+Ins; an unknown name fails."""
    *mods, key = shortcut.split("+")
    plain = len(key) == 1 and key.isalnum() or key.startswith("F") and key[1:].isdigit()
    if key not in KEYS and not plain or any(m not in MODIFIERS for m in mods):
        raise SystemExit("forms: unknown key in shortcut %s" % shortcut)
    return mods, key


def win32_key(shortcut):
    """(flags, virtual key) of a shortcut, as an ACCEL entry writes them."""
    mods, key = split_shortcut(shortcut)
    flags = ["FVIRTKEY"] + [MODIFIERS[m][0] for m in mods]
    if key in KEYS:
        vk = KEYS[key][0]
    elif len(key) > 1:
        vk = "VK_" + key
    else:
        vk = "'%s'" % key.upper()
    return " | ".join(flags), vk


def web_key(shortcut):
    """A shortcut as aria-keyshortcuts writes it, and the page matches keys."""
    mods, key = split_shortcut(shortcut)
    return "+".join([MODIFIERS[m][1] for m in mods] + [KEYS[key][1] if key in KEYS else key])


def prop(element, name):
    """The value element of an element's property, or None."""
    for p in element.findall("property"):
        if p.get("name") == name:
            return p[0] if len(p) else None
    return None


def text_of(element, name, default=""):
    value = prop(element, name)
    return value.text or "" if value is not None else default


def font_of(element):
    """(family, pointsize, bold, italic) of an element's own font, or None."""
    font = prop(element, "font")
    if font is None or font.tag != "font":
        return None
    return (font.findtext("family"), int(font.findtext("pointsize") or 0),
            font.findtext("bold") == "true", font.findtext("italic") == "true")


def rect_of(element):
    r = prop(element, "geometry")
    return tuple(int(r.findtext(k)) for k in ("x", "y", "width", "height"))


class Widget:
    """One control: its class, place, own font, texts and items."""

    def __init__(self, element, tab_stop):
        self.element = element
        self.name, self.cls = element.get("name"), element.get("class")
        self.rect = rect_of(element)
        self.font = font_of(element)
        self.items = [i.find("property/string").text for i in element.findall("item")]
        self.tab_stop = tab_stop
        # The clock: a label whose design text only sizes it, the program
        # writes the time.
        self.clock = text_of(element, "role") == "clock"

    def text(self, name):
        return text_of(self.element, name)

    @property
    def flag(self):
        return {n: text_of(self.element, n) == "true" for n in ("default", "editable", "readOnly", "wordWrap")}


class Action:
    """A menu item: its caption and shortcut, or a separator."""

    def __init__(self, element):
        self.name = element.get("name")
        self.text = text_of(element, "text")
        self.shortcut = text_of(element, "shortcut")
        self.separator = text_of(element, "separator") == "true"


class Menu:
    def __init__(self, name, title, entries):
        self.name, self.title, self.entries = name, title, entries  # entries: Menu or Action


class Form:
    def __init__(self, path):
        self.path = path
        self.root = ET.parse(path).getroot()
        self.context = self.root.findtext("class")  # the translator's context of its texts
        form = self.element = self.root.find("widget")
        self.name = form.get("name")
        self.title = text_of(form, "windowTitle")
        self.font = font_of(form)
        self.rect = rect_of(form)
        self.main = form.get("class") == "QMainWindow"
        self.modal = text_of(form, "modal") == "true"
        # A main window's client area is its central widget's fixed size; the
        # menu bar lies outside it.
        central = form.find("widget[@class='QWidget']") if self.main else None
        if central is not None:
            size = prop(central, "minimumSize")
            self.size = int(size.findtext("width")), int(size.findtext("height"))
            parent = central
        else:
            self.size = self.rect[2:]
            parent = form
        self.tab_order = [t.text for t in self.root.findall("tabstops/tabstop")]
        # Without a tab order, Qt's: every control that takes the focus, as listed.
        self.widgets = [Widget(w, w.get("name") in self.tab_order if self.tab_order else
                               w.get("class") not in ("QLabel", "QFrame")) for w in parent.findall("widget")]
        by_name = {w.name: w for w in self.widgets}
        # The tab stops in tab order, then the rest with the last listed on
        # top, as Qt stacks siblings.
        self.tab_stops = ([by_name[n] for n in self.tab_order if n in by_name] if self.tab_order
                          else [w for w in self.widgets if w.tab_stop])
        self.menubar, self.actions = self._menubar(form)

    def _menubar(self, form):
        bar = form.find("widget[@class='QMenuBar']")
        actions = {a.get("name"): Action(a) for a in form.findall("action")}
        if bar is None:
            return None, actions
        menus = {m.get("name"): m for m in bar.findall("widget[@class='QMenu']")}

        def entry(name):
            if name in menus:
                m = menus[name]
                return Menu(name, text_of(m, "title"), [entry(a.get("name")) for a in m.findall("addaction")])
            return actions[name]

        return Menu(bar.get("name"), "", [entry(a.get("name")) for a in bar.findall("addaction")]), actions

    @property
    def buttons(self):
        return [w for w in self.widgets if w.cls == "QPushButton"]

    def menus(self):
        """The menu bar's menus, as listed."""
        return [e for e in self.menubar.entries if isinstance(e, Menu)] if self.menubar else []

    def texts(self):
        """(widget, property, text) of every text to translate, in the order
        of the file; a combo box's items as property "item"."""
        found = []

        def walk(element):
            for child in element:
                if child.tag == "property" and child.get("name") in TRANSLATED:
                    string = child.find("string")
                    if string is not None and string.text and string.get("notr") != "true":
                        found.append((element.get("name"), child.get("name"), string.text))
                elif child.tag == "item":
                    found.append((element.get("name"), "item", child.find("property/string").text))
                    continue
                walk(child)

        walk(self.root)
        return found
