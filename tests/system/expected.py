# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's commands and what Kvadrel's lists must show, worked out
from the input list's numbers independently of the program, what a screen
reader is told, and keys that must do the same everywhere: shared by the
Linux and the Windows system tests and the page's tests."""

# The generator starts from the same state at every start.
FIRST_NUMBERS = ["10", "3", "334", "33", "355", "216", "536", "195", "699", "948"]
FIRST_GENERATE = ["274", "443", "108", "697", "563", "41", "165", "814", "684", "763"]
BLANK = [" "] * 10
# The colour box's items, in order.
COLOURS = ["C - černá", "H - hnědá", "Z - zelená", "O - olivová", "T - modro-zelená", "F - fialová",
           "M - tmavě modrá"]

# The colours of the items, in item order (red, green, blue), which the lists
# take, and the white the lists were designed on.
ITEM_COLOURS = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 128, 128), (128, 0, 128), (0, 0, 128)]
WHITE = (255, 255, 255)

# The least contrast, as WCAG 2.x asks it: for text, and for large type.
TEXT_CONTRAST = 4.5
LARGE_CONTRAST = 3


def contrast(a, b):
    """The contrast of two colours (red, green, blue, 0 to 255) as WCAG 2.x
    counts it, from 1 to 21: the sRGB channels made linear, weighted by the
    eye, the lighter luminance over the darker, each with 0.05 added."""
    def luminance(colour):
        linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

    darker, lighter = sorted((luminance(a), luminance(b)))
    return (lighter + 0.05) / (darker + 0.05)


# The colour box, the same on every front-end: each text typed into it in
# turn, then Barva pressed, and the item it names, whose colour the lists
# get (None: it names none, the lists keep their colour and the box the
# text). The text of an item or its letter alone, in either case, names it;
# nothing else does.
COLOUR_CASES = [
    ("Barva", None),
    ("F - fialová", 5),
    ("z", 2),
    ("O", 3),
    ("t - modro-zelená", 4),
    ("h - HNĚDÁ", 1),
    ("xy", None),
    ("fi", None),
    (" m ", 6),
    ("c - černá", 0),
]
# Ctrl+Alt with a letter is AltGr on Windows: no mnemonic, no command, in the
# colour box or anywhere ("@" is AltGr+V on a Czech keyboard).
CTRL_ALT_KEYS = ["ctrl+alt+v", "ctrl+alt+s", "ctrl+alt+g", "ctrl+alt+k"]

# The help text's lines by number, but for the credit lines 1 to 4, which
# name the authors and the web address.
HELP_LINES = {
    0: "Aplikace:   Kvadrel",
    5: "",
    6: 'Návod:     1) Stiskněte tlačítko "Generuj" -> Je vypsáno 10 číslic',
    7: " " * 21 + "od  0 do 999",
    8: " " * 17 + '2) Stiskněte tlačítko "Sestupně" -> Čísla jsou v druhém ',
    9: " " * 21 + "MemoBoxu setřízené",
    10: " " * 17 + '3) Stiskněte tlačítko "Vzestupně" -> Čísla jsou v druhém ',
    11: " " * 21 + "MemoBoxu setřízené",
    12: " " * 17 + "4) Zvolte barvu (C = černá, H = hnědá, Z = zelená,",
    13: " " * 21 + "O = olovová, T = modro-zelená, F = fialová,",
    14: " " * 21 + 'M = Tmavě modrá ) a stiskněte tlačítko "Barva"',
    15: " " * 21,
}


def numbers(lines):
    return [int(line) for line in lines]


def ascending(lines):
    return [str(n) for n in sorted(numbers(lines))]


def descending(lines):
    return ascending(lines)[::-1]


def average(lines, separator):
    """The sum over ten, with its one decimal digit when it has one."""
    whole, tenth = divmod(sum(numbers(lines)), 10)
    return [f"{whole}{separator}{tenth}" if tenth else str(whole)] + BLANK[1:]


def maximum(lines):
    return [str(max(numbers(lines)))] + BLANK[1:]


# The commands on the main window: (name, shortcut, mnemonic, button caption,
# menu keys, expected output from the input list). Generate is checked
# apart: it changes the input list and leaves the output list alone.
COMMANDS = [
    ("generate", "ctrl+g", "alt+g", "&Generuj", ("alt+a", "g"), None),
    ("ascending", "ctrl+Insert", "alt+v", "&Vzestupně", ("alt+a", "v"), ascending),
    ("descending", "shift+Insert", "alt+s", "&Sestupně", ("alt+a", "s"), descending),
    ("average", None, "alt+p", "&Průměr", ("alt+a", "p"), lambda lines: average(lines, ",")),
    ("maximum", None, "alt+m", "&Maximum", ("alt+a", "m"), maximum),
]
# The ways to give each command.
WAYS = ["shortcut", "mnemonic", "menu", "click"]


# The same in English, the first translation.
COMMANDS_EN = [
    ("generate", "ctrl+g", "alt+g", "&Generate", ("alt+a", "g"), None),
    ("ascending", "ctrl+Insert", "alt+s", "A&scending", ("alt+a", "s"), ascending),
    ("descending", "shift+Insert", "alt+d", "&Descending", ("alt+a", "d"), descending),
    ("average", None, "alt+v", "A&verage", ("alt+a", "v"), lambda lines: average(lines, ",")),
    ("maximum", None, "alt+m", "&Maximum", ("alt+a", "m"), maximum),
]
COLOURS_EN = ["K - black", "B - brown", "G - green", "O - olive", "T - teal", "P - purple", "N - navy"]
COLOUR_CASES_EN = [
    ("Colour", None),
    ("P - purple", 5),
    ("g", 2),
    ("O", 3),
    ("t - teal", 4),
    ("b - BROWN", 1),
    ("xy", None),
    ("pu", None),
    (" n ", 6),
    ("k - black", 0),
]
HELP_LINES_EN = {
    0: "Program:  Kvadrel",
    5: "",
    6: 'Manual:    1) Press "Generate" -> 10 numbers from 0 to 999',
    7: " " * 21 + "are listed",
    8: " " * 17 + '2) Press "Descending" -> the second list shows',
    9: " " * 21 + "the numbers sorted",
    10: " " * 17 + '3) Press "Ascending" -> the second list shows',
    11: " " * 21 + "the numbers sorted",
    12: " " * 17 + "4) Choose a colour (K = black, B = brown, G = green,",
    13: " " * 21 + "O = olive, T = teal, P = purple, N = navy)",
    14: " " * 21 + 'and press "Colour"',
    15: " " * 21,
}

# Each language's words as the cases look for them: the cases that show
# texts run in each language. The keys are the same in every language but
# for the mnemonics; the shortcuts never change.
TEXTS = {
    "cs": {
        "commands": COMMANDS, "colours": COLOURS, "colour_cases": COLOUR_CASES, "help_lines": HELP_LINES, "author": "Autor:" + " " * 8,
        "help": "Nápověda", "back": "&Zpět", "web": "&Web", "clock": "Čas", "clock_caption": "Čas:",
        "colour": "&Barva", "colour_start": "Barva", "maximum": "Maximum:", "end": "alt+k",
        "help_menu": ("alt+n", "n"), "web_menu": ("alt+n", "w"), "credit": "© 2026 tým Kvadrelu",
        "lists": ("Vstupní čísla", "Výsledek"), "usage": "Použití: kvadrel [volby]", "unknown": "neznámá volba „%s“",
        "takes_no_value": "volba „%s“ nepřijímá hodnotu", "needs_value": "volbě „%s“ chybí hodnota",
        "stray": "nadbytečný argument „%s“", "menu": "Nabídka", "ended": "Kvadrel skončil.",
        "restart": "Spustit znovu", "generate_said": "Nová čísla: 274, 443, 108 a další",
    },
    "en": {
        "commands": COMMANDS_EN, "colours": COLOURS_EN, "colour_cases": COLOUR_CASES_EN, "help_lines": HELP_LINES_EN, "author": "Author:" + " " * 6,
        "help": "Help", "back": "&Back", "web": "&Web", "clock": "Time", "clock_caption": "Now",
        "colour": "&Colour", "colour_start": "Colour", "maximum": "Maximum:", "end": "alt+x",
        "help_menu": ("alt+h", "h"), "web_menu": ("alt+h", "w"), "credit": "© 2026 Kvadrel team",
        "lists": ("Input numbers", "Result"), "usage": "Usage: kvadrel [options]", "unknown": "unknown option '%s'",
        "takes_no_value": "option '%s' takes no value", "needs_value": "option '%s' needs a value",
        "stray": "unexpected argument '%s'", "menu": "Menu", "ended": "Kvadrel has ended.",
        "restart": "Start again", "generate_said": "New numbers: 274, 443, 108 and more",
    },
}


def mnemonic_of(texts, command):
    """The Alt key of one of the main window's commands in a language."""
    return next(mnemonic for name, _, mnemonic, *_ in texts["commands"] if name == command)


# What a screen reader is told, in the program's words, after each step from
# the start: (step, keys, the text said once). The first Generuj draws
# FIRST_GENERATE; Maximum says its text as its window opens.
ANNOUNCED = [
    ("colour not chosen", ["alt+b"], "Barva nevybrána"),
    ("generate", ["ctrl+g"], "Nová čísla: 274, 443, 108 a další"),
    ("ascending", ["alt+v"], "Vzestupně: 41, 108, 165 a další"),
    ("descending", ["alt+s"], "Sestupně: 814, 763, 697 a další"),
    ("average", ["alt+p"], "Průměr: 455,2"),
]
MAXIMUM_SAID = "Maximum: 814"  # after ANNOUNCED
COLOUR_BOX_NAME = "Barva čísel"
COLOUR_BOX_HINT = ("C = černá, H = hnědá, Z = zelená, O = olovová, T = modro-zelená, F = fialová, "
                   "M = Tmavě modrá")

# Keys that once did different things on different front-ends, each from the
# start: (case, the control given the keyboard first or None, keys, what holds
# after them). "maximum", "help": whether that window is open; "inputs": the
# input list; "colour box picked": whether the box shows one of its items (the
# first highlighted differs: Qt highlights the first item as the list drops);
# "menu bar": whether the menu bar has the keyboard.
SAME_KEYS = [
    ("maximum keeps F1 from help and browser", None, ["alt+m", "F1"], {"maximum": True, "help": False}),
    ("maximum keeps Ctrl+G", None, ["alt+m", "ctrl+g"], {"maximum": True, "inputs": FIRST_NUMBERS}),
    ("Return leaves maximum open", None, ["alt+m", "Return"], {"maximum": True}),
    ("space leaves maximum open", None, ["alt+m", "space"], {"maximum": True}),
    ("Esc closes maximum", None, ["alt+m", "Escape"], {"maximum": False}),
    ("Return picks from the dropped colour list", "sColor", ["alt+Down", "Down", "Return"],
     {"colour box picked": True, "inputs": FIRST_NUMBERS, "maximum": False}),
    ("F10 enters the menu bar", None, ["F10"], {"menu bar": True}),
]
