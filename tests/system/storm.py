# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The storm that the Linux and the Windows system tests both run: thousands
of random keys and clicks, after each batch of which the program must still
answer and stand whole.

It fails only on a fault of the program: a crash or a signal, an end with a
status other than 0, no answer within the harness's bound, or a broken
invariant. Once its main window is up, Kvadrel ends with status 0 only when
that window closes, by "Konec" or by the close box, and random keys do reach
"Konec" (an Escape leaves the menu bar active, Tab or an arrow moves to the
item, space or Enter chooses it): such an end is reported, Kvadrel is
started again and the storm goes on until its events are spent.

KVADREL_STORM_SEED replays a storm; without it every run draws a new seed."""
import os
import random
import re
import subprocess

from expected import COLOURS, ascending, descending

# Shortcuts, mnemonics, letters, digits and moving keys. Not Alt+K, nor the
# letter k, which choose "Konec" at once from the menu bar: nearly every
# batch would end the run, and the storm would mostly start Kvadrel.
KEYS = (["ctrl+g", "ctrl+Insert", "shift+Insert", "F1", "F2", "Tab", "shift+Tab", "Return", "Escape", "space",
         "Up", "Down", "BackSpace", "ctrl+v", "ctrl+a"]
        + [f"alt+{c}" for c in "gvspmbanzw"] + list("abcdefghijlmnopqrstuvwxyz0123456789"))
CLICKS = 0.15  # the share of clicks among the events

NUMBER = re.compile(r"0|[1-9]\d{0,2}")
FIGURE = re.compile(r"(0|[1-9]\d{0,2})([,.]\d)?")  # an average or a maximum


def seed():
    value = int(os.environ.get("KVADREL_STORM_SEED") or random.randrange(1 << 30))
    print(f"storm seed {value} (KVADREL_STORM_SEED={value} replays it)", flush=True)
    return value


def batch(rng, size, area):
    """One xdotool command line of size random keys and clicks; the clicks
    fall in area, (x, y, width, height) on the screen."""
    x, y, width, height = area
    commands, typing = [], False
    for _ in range(size):
        if rng.random() < CLICKS:
            commands += ["mousemove", str(x + rng.randrange(width)), str(y + rng.randrange(height)), "click", "1"]
            typing = False
            continue
        if not typing:
            commands += ["key", "--delay", "8"]
            typing = True
        commands.append(rng.choice(KEYS))
    return commands


def describe(status):
    return f"signal {-status}" if status < 0 else f"status {status}"


class Storm:
    """Mixed into a system test's run class, which gives the program's run
    as self.k (with .process and .stderr) and these steps:
        restart()          a new run of the program as self.k
        area()             where clicks fall: the main window's client area
        send(commands)     the main window in front, then the xdotool commands
        lists()            the input and the output list's lines
        colour_items()     the colour box's items' texts
        help_windows()     how many help windows show
        settle()           closes the Maximum and help windows for good
        order()            orders the lists up and waits for the result"""

    EVENTS = 3000
    BATCH = 60

    def storm(self):
        rng = random.Random(seed())
        self.ends = []
        web_calls = 0
        for spent in range(0, self.EVENTS, self.BATCH):
            area = None
            while not area:
                web_calls += self.judge_end(spent)
                area = self.unless_ended(self.area)
            commands = batch(rng, self.BATCH, area)
            self.unless_ended(lambda: self.send(commands))
            self.unless_ended(self.check_whole)
        self.unless_ended(self.settle)
        web_calls += self.judge_end(self.EVENTS)  # the last keys may have chosen "Konec"
        self.settle()
        self.check_whole()
        self.order()
        web_calls += len(self.k.web_calls())
        print(f"storm: {self.EVENTS} events; legitimate ends: {len(self.ends)} (by the events {self.ends}); "
              f"the web page opened {web_calls} times", flush=True)

    def judge_end(self, spent):
        """Nothing when the program runs; after an end with status 0, a new
        run (and the web calls of the one that ended); any other end fails."""
        status = self.k.process.poll()
        if status is None:
            return 0
        self.k.stderr.seek(0)
        said = self.k.stderr.read()[-2000:]
        if status != 0:
            self.fail(f"kvadrel ended with {describe(status)} in the storm's events {spent - self.BATCH} to {spent}"
                      f"\n{said}")
        print(f"storm: kvadrel ended with status 0 in the events {spent - self.BATCH} to {spent}, as \"Konec\" "
              "or the close box ends it; started again", flush=True)
        self.ends.append(spent)
        calls = len(self.k.web_calls())
        self.restart()
        return calls

    def unless_ended(self, step):
        """Runs the step and returns what it returns; what goes wrong because
        the program has just ended is judged by judge_end (the step returns
        None), anything else fails here."""
        try:
            return step()
        except Exception as fault:
            try:
                self.k.process.wait(5)
            except subprocess.TimeoutExpired:
                raise fault from None

    def check_whole(self):
        inputs, outputs = self.lists()
        self.assertEqual(len(inputs), 10, f"ten lines in the input list: {inputs}")
        self.assertTrue(all(NUMBER.fullmatch(line) for line in inputs), f"numbers in the input list: {inputs}")
        self.assertTrue(meaningful(outputs), f"a meaningful output list: {outputs}")
        self.assertEqual(self.colour_items(), COLOURS, "the seven colours")
        self.assertLessEqual(self.help_windows(), 1, "at most one help window")


def meaningful(outputs):
    """Blank, ten ordered numbers, or an average or a maximum above nine
    blank lines: what some command leaves, whatever the input list holds."""
    if len(outputs) != 10:
        return False
    blank = [" "] * 9
    if outputs[1:] == blank and (outputs[0] == " " or FIGURE.fullmatch(outputs[0])):
        return True
    return all(NUMBER.fullmatch(line) for line in outputs) and outputs in (ascending(outputs), descending(outputs))
