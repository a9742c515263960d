# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's commands and what Kvadrel's lists must show, worked out
from the input list's numbers independently of the program: shared by the
Linux and the Windows system tests."""

# The generator starts from the same state at every start.
FIRST_NUMBERS = ["10", "3", "334", "33", "355", "216", "536", "195", "699", "948"]
FIRST_GENERATE = ["274", "443", "108", "697", "563", "41", "165", "814", "684", "763"]
BLANK = [" "] * 10
# The colour box's items, in order.
COLOURS = ["C - černá", "H - hnědá", "Z - zelená", "O - olivová", "T - modro-zelená", "F - fialová",
           "M - tmavě modrá"]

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
        "commands": COMMANDS, "colours": COLOURS, "help_lines": HELP_LINES, "author": "Autor:" + " " * 8,
        "help": "Nápověda", "back": "&Zpět", "web": "&Web", "clock": "Čas", "clock_caption": "Čas:",
        "colour": "&Barva", "colour_start": "Barva", "maximum": "Maximum:", "end": "alt+k",
        "help_menu": ("alt+n", "n"), "web_menu": ("alt+n", "w"), "credit": "© 2026 tým Kvadrelu",
        "lists": ("Vstupní čísla", "Výsledek"), "usage": "Použití: kvadrel [volby]", "unknown": "neznámá volba „%s“",
        "takes_no_value": "volba „%s“ nepřijímá hodnotu", "needs_value": "volbě „%s“ chybí hodnota",
    },
    "en": {
        "commands": COMMANDS_EN, "colours": COLOURS_EN, "help_lines": HELP_LINES_EN, "author": "Author:" + " " * 6,
        "help": "Help", "back": "&Back", "web": "&Web", "clock": "Time", "clock_caption": "Now",
        "colour": "&Colour", "colour_start": "Colour", "maximum": "Maximum:", "end": "alt+x",
        "help_menu": ("alt+h", "h"), "web_menu": ("alt+h", "w"), "credit": "© 2026 Kvadrel team",
        "lists": ("Input numbers", "Result"), "usage": "Usage: kvadrel [options]", "unknown": "unknown option '%s'",
        "takes_no_value": "option '%s' takes no value", "needs_value": "option '%s' needs a value",
    },
}


def mnemonic_of(texts, command):
    """The Alt key of one of the main window's commands in a language."""
    return next(mnemonic for name, _, mnemonic, *_ in texts["commands"] if name == command)
