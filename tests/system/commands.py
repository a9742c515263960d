# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's commands given every way (shortcut, mnemonic, menu,
click), the case that the Linux and the Windows system tests both run.

A front-end's run gives how to read and press: lists() (the input and the
output list's lines), activate() (the keyboard to the main window),
click_command(caption), check_maximum_window(inputs), close_maximum(way)
and wait_for_output(expected, what), beside its program's keys(*keys);
and, where its expectation differs, expected_output(name, expected)."""
from expected import FIRST_GENERATE, WAYS, numbers
from harness import wait_until


class EveryWay:
    def expected_output(self, name, expected):
        return expected

    def test_2_commands_byEveryWay_showTheirResults(self):
        generated = 0
        for way in WAYS:
            for name, shortcut, mnemonic, caption, menu, expected in self.T["commands"]:
                if way == "shortcut" and not shortcut:
                    continue
                with self.subTest(command=name, way=way):
                    inputs, outputs = self.lists()
                    self.activate()
                    if way == "click":
                        self.click_command(caption)
                    else:
                        self.k.keys(*{"shortcut": [shortcut], "mnemonic": [mnemonic], "menu": menu}[way])
                    if name == "generate":
                        changed = wait_until(lambda: self.lists()[0] != inputs and self.lists()[0], "new numbers")
                        if generated == 0:
                            self.assertEqual(changed, FIRST_GENERATE)
                        generated += 1
                        self.assertEqual(len(changed), 10)
                        self.assertTrue(all(0 <= n <= 999 for n in numbers(changed)), changed)
                        self.assertEqual(self.lists()[1], outputs, "Generate leaves the output list")
                        continue
                    if name == "maximum":
                        self.check_maximum_window(inputs)
                        self.close_maximum("Escape")
                    self.wait_for_output(self.expected_output(name, expected)(inputs), name)
                    self.assertEqual(self.lists()[0], inputs, "only Generate changes the input list")
