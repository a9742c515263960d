#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Kvadrel's start-up, memory, idle-CPU and keystroke figures against a bare
Qt Widgets window, under a private Xvfb. Run through `make bench`, which
builds both in release mode first; writes docs/benchmarks.md.

Each launch is timed from just before exec to the MapNotify of its main
window, seen by selecting SubstructureNotify on the root window (no window
manager runs, so top-level windows are the root's children). Peak memory is
VmHWM one second after exec; idle CPU is the process's scheduler run time
(/proc/PID/task/*/schedstat, nanoseconds) over a window with nothing pressed.
Kvadrel and the baseline are launched alternately.
"""
import argparse
import datetime
import os
import platform
import random
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display as xdisplay
from Xlib.ext import damage

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAMS = {
    "kvadrel": ("Kvadrel", os.path.join(ROOT, "build-release", "kvadrel")),
    "qt": ("bare Qt", os.path.join(ROOT, "build-bench", "baseline_qt")),
    "fltk": ("bare FLTK", os.path.join(ROOT, "build-bench", "baseline_fltk")),
    "xlib": ("bare Xlib", os.path.join(ROOT, "build-bench", "baseline_xlib")),
}
CLIENT_WIDTH, CLIENT_HEIGHT = 410, 248
MIB = 1024 * 1024


def now():
    return time.perf_counter()


class Screen:
    """A private Xvfb and one connection to it that watches the root window."""

    def __init__(self):
        # Without a display number Xvfb takes the first free one and writes
        # it to the -displayfd pipe once it accepts connections.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        ready = b""
        while not ready.endswith(b"\n") and (chunk := os.read(read_end, 16)):
            ready += chunk
        os.close(read_end)
        if not ready.endswith(b"\n"):
            self.xvfb.wait()
            raise SystemExit("bench: Xvfb did not start")
        self.name = ":" + ready.decode().strip()
        try:
            self.display = xdisplay.Display(self.name)
            self.root = self.display.screen().root
            self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
            self.display.damage_query_version()
            self.display.sync()
        except Exception:
            self.xvfb.terminate()
            self.xvfb.wait()
            raise

    def close(self):
        self.display.close()
        self.xvfb.terminate()
        self.xvfb.wait()

    def next_event(self, deadline):
        """The next X event, or None at the deadline. Blocks in select()."""
        while True:
            if self.display.pending_events():
                return self.display.next_event()
            left = deadline - now()
            if left <= 0:
                return None
            select.select([self.display], [], [], left)

    def drain(self):
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()

    def wait_for_map(self, deadline):
        while (event := self.next_event(deadline)) is not None:
            if event.type == X.MapNotify and event.event == self.root and not event.override:
                return event.window
        return None

    def key(self, *names):
        """Presses the keys in order and releases them in reverse: a chord."""
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
        for code in codes:
            self.display.xtest_fake_input(X.KeyPress, code)
        for code in reversed(codes):
            self.display.xtest_fake_input(X.KeyRelease, code)
        self.display.flush()

    def focus(self, window):
        geometry = window.get_geometry()
        self.display.xtest_fake_input(X.MotionNotify, x=geometry.x + 200, y=geometry.y + 5)
        window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
        self.display.sync()


class Launch:
    """One run of a program: its start-up time and its process. The command
    is the program's path in PROGRAMS unless given."""

    def __init__(self, screen, env, key, command=None):
        self.screen = screen
        self.key = key
        screen.drain()
        self.started = now()
        self.process = subprocess.Popen(command or [PROGRAMS[key][1]], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = screen.wait_for_map(self.started + 30)
        self.mapped = now()
        if self.window is None:
            self.stop()
            raise SystemExit(f"bench: {key} showed no window within 30 s")
        self.startup_ms = (self.mapped - self.started) * 1000

    def sleep_until(self, seconds_after_start):
        time.sleep(max(0.0, self.started + seconds_after_start - now()))

    def status(self, field):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) * 1024
        raise SystemExit(f"bench: no {field} for {self.key}")

    def cpu_seconds(self):
        total = 0
        task_dir = f"/proc/{self.process.pid}/task"
        for task in os.listdir(task_dir):
            try:
                with open(f"{task_dir}/{task}/schedstat") as schedstat:
                    total += int(schedstat.read().split()[0])
            except FileNotFoundError:
                pass  # a thread that ended meanwhile
        return total / 1e9

    def idle_cpu(self, seconds):
        self.sleep_until(2.0)  # let start-up settle
        before, t0 = self.cpu_seconds(), now()
        time.sleep(seconds)
        return (self.cpu_seconds() - before) / (now() - t0)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.screen.drain()


def program_env(display_name, runtime_dir):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "QT_", "WAYLAND"))}
    env.update(DISPLAY=display_name, QT_QPA_PLATFORM="xcb", LANG="cs_CZ.UTF-8",
               XDG_RUNTIME_DIR=runtime_dir,
               # No session bus: a desktop's bus and accessibility bridge would
               # add the same cost to both programs, and noise to the figures.
               DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(runtime_dir, "no-bus"))
    return env


def measure(screen, env, key, results, idle_seconds, command=None):
    launch = Launch(screen, env, key, command)
    try:
        # The process's own run time up to its window's map: the start's
        # cost without the time spent waiting for a core.
        start_cpu = launch.cpu_seconds()
        launch.sleep_until(1.0)
        record = results.setdefault(key, {"startup": [], "startcpu": [], "hwm": [], "idle": []})
        record["startup"].append(launch.startup_ms)
        record["startcpu"].append(start_cpu)
        record["hwm"].append(launch.status("VmHWM"))
        if idle_seconds:
            record["idle"].append(launch.idle_cpu(idle_seconds))
    finally:
        launch.stop()


def output_list_damaged(event, window_height):
    """Whether a damage rectangle lies in the output list (the right-hand
    list; the clock below it is left out)."""
    top = window_height - CLIENT_HEIGHT  # the menu bar's height
    area = event.area
    return area.x >= 250 and area.y < top + 226


def keystroke_times(screen, env, presses):
    """Milliseconds from a Ctrl+Ins keystroke to the output list's repaint on
    the X server, seen as a DAMAGE event. Shift+Ins between presses orders the
    list the other way, so that every Ctrl+Ins changes it."""
    launch = Launch(screen, env, "kvadrel")
    times = []
    try:
        window = launch.window
        launch.sleep_until(1.0)
        screen.focus(window)
        time.sleep(0.5)
        height = window.get_geometry().height
        window.damage_create(damage.DamageReportRawRectangles)
        screen.drain()

        def press_and_wait(*keys):
            time.sleep(random.uniform(0.01, 0.06))  # any phase of the clock's tick
            screen.drain()
            t0 = now()
            screen.key(*keys)
            deadline = t0 + 5
            while (event := screen.next_event(deadline)) is not None:
                if event.type == screen.display.extension_event.DamageNotify and output_list_damaged(event, height):
                    return (now() - t0) * 1000
            raise SystemExit(f"bench: {'+'.join(keys)} changed nothing within 5 s")

        press_and_wait("Shift_L", "Insert")
        for _ in range(presses):
            times.append(press_and_wait("Control_L", "Insert"))
            press_and_wait("Shift_L", "Insert")
    finally:
        launch.stop()
    return times


def press_until(screen, target, keys, event_type):
    """Gives `target` the focus and presses `keys` until a top-level window is
    mapped or unmapped; returns that window. A keystroke that comes while a
    dialog is still opening or closing can be lost, so it is repeated."""
    for attempt in range(1, 6):
        screen.focus(target)
        time.sleep(0.01 * attempt)
        screen.drain()
        screen.key(*keys)
        deadline = now() + 1
        while (event := screen.next_event(deadline)) is not None:
            if event.type == event_type and event.event == screen.root:
                return event.window
    raise SystemExit(f"bench: {'+'.join(keys)} opened or closed no window")


def soak(screen, env, minutes, commands):
    """Kvadrel's resident memory at start, after `minutes` of ticking, after
    ten of each command (caches and dialogs warmed), and after `commands` of
    each kind, sent as keystrokes."""
    launch = Launch(screen, env, "kvadrel")
    figures = []
    try:
        window = launch.window
        launch.sleep_until(1.0)
        figures.append(("start (1 s)", launch.status("VmRSS")))
        time.sleep(minutes * 60)
        figures.append((f"after {minutes:g} min of ticking", launch.status("VmRSS")))
        screen.focus(window)
        time.sleep(0.3)
        dialogs = [("Alt_L", "m"), ("F1",)]
        plain = [("Control_L", "g"), ("Control_L", "Insert"), ("Shift_L", "Insert"), ("Alt_L", "p"), ("Alt_L", "b")]

        def run(count):
            for keys in plain:
                for i in range(count):
                    screen.key(*keys)
                    if i % 50 == 49:
                        screen.display.sync()
                        time.sleep(0.02)
            for keys in dialogs:
                for _ in range(count):
                    dialog = press_until(screen, window, keys, X.MapNotify)
                    press_until(screen, dialog, ("Escape",), X.UnmapNotify)
                screen.focus(window)
            time.sleep(2)  # let the queued keystrokes be handled

        run(10)
        figures.append(("after 10 of each command", launch.status("VmRSS")))
        run(commands)
        figures.append((f"after {commands} more of each command", launch.status("VmRSS")))
        figures.append(("peak (VmHWM)", launch.status("VmHWM")))
    finally:
        launch.stop()
    return figures


# Instructions to the first map: Kvadrel against its start-up written by hand
# (bench/reference_qt.cpp), counted by callgrind up to the main window's map
# request. Unlike wall-clock time on shared cores, the count repeats to about
# 0.2 %.
REFERENCE = ("hand-written Qt", os.path.join(ROOT, "build-bench", "reference_qt"))
INSTRUCTIONS_GOAL = 1.00
INSTRUCTIONS_HEADING = "## Instructions to the first map"
# Where the instructions go, as inclusive costs of functions both programs call.
# The rest of main is building the three windows and showing the main one.
BREAKDOWN = [
    ("QApplication: display connection, platform plugin, style", r"QApplication::QApplication\(int&, char\*\*, int\)"),
    ("font list: fontconfig reads its configuration and fonts", r"QFontDatabasePrivate::ensureFontDatabase\(\)"),
    ("fallback lists: fontconfig sorts every font for a family", r"QFontconfigDatabase::fallbacksForFamily\("),
    ("window icon: the PNG read", r"QIcon::QIcon\(QString const&\)"),
]


def instructions_to_map(screen, env, command, work, trigger="xcb_map_window", options=()):
    """Instructions the program started by `command` executes from exec to its
    first call of `trigger` (the function that sends the map request), and
    callgrind's inclusive cost per function (by name) over the same stretch."""
    out = os.path.join(work, "callgrind.out")
    for old in os.listdir(work):
        os.remove(os.path.join(work, old))
    screen.drain()
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", *options, f"--dump-before={trigger}", f"--callgrind-out-file={out}",
         *command], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # The dump is written before the map request goes out.
        if screen.wait_for_map(now() + 180) is None:
            raise SystemExit(f"bench: {command[-1]} showed no window under callgrind within 180 s")
    finally:
        process.terminate()
        try:
            process.wait(30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        screen.drain()
    part = out + ".1"
    with open(part) as dump:
        total = next(int(line.split()[1]) for line in dump if line.startswith(("summary:", "totals:")))
    annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", part],
                               capture_output=True, text=True, check=True).stdout
    inclusive = {}
    for line in annotated.splitlines():
        match = re.match(r"\s*([\d,]+) \([ \d.%]+\)  (\S.*?) \[", line)
        if match:
            name = match.group(2)
            inclusive.setdefault(name, int(match.group(1).replace(",", "")))
    return total, inclusive


def instructions_breakdown(total, inclusive):
    def cost(pattern):
        # The first-level entry of a recursive function holds its inner ones.
        return max((value for name, value in inclusive.items() if re.search(pattern, name)), default=0)

    main = cost(r":\(below main\)$")
    rows = [("before main: the libraries loaded, relocated and initialised", total - main)]
    parts = [(title, cost(pattern)) for title, pattern in BREAKDOWN]
    rows += parts
    rows.append(("the three windows built, the main one shown (rest of main)", main - sum(v for _, v in parts)))
    return rows


def startup_instructions(screen, env, runs):
    """Median instruction counts of Kvadrel and the reference, runs of each
    alternately, and the breakdown of the median run of each."""
    figures = {}
    with tempfile.TemporaryDirectory(prefix="kvadrel-callgrind-") as work:
        for run in range(runs):
            for key, path in (("kvadrel", PROGRAMS["kvadrel"][1]), ("reference", REFERENCE[1])):
                total, inclusive = instructions_to_map(screen, env, [path], work)
                figures.setdefault(key, []).append((total, instructions_breakdown(total, inclusive)))
            print(f"bench: instructions run {run + 1}/{runs}: " + ", ".join(
                f"{key} {figures[key][-1][0] / 1e6:.2f} M" for key in ("kvadrel", "reference")), flush=True)
    return {key: sorted(values)[len(values) // 2] for key, values in figures.items()} | {"runs": runs}


def instructions_section(figures):
    (kvadrel, k_rows), (reference, r_rows) = figures["kvadrel"], figures["reference"]
    ratio = kvadrel / reference
    verdict = "met" if ratio <= INSTRUCTIONS_GOAL else "**missed**"
    lines = [INSTRUCTIONS_HEADING, "",
             "Instructions executed from exec to the main window's map request (`valgrind --tool=callgrind "
             "--dump-before=xcb_map_window`, no session bus), release builds, the median of "
             f"{figures['runs']} runs of each; the count repeats to about 0.2 %. The reference is Kvadrel's start-up "
             "written by hand in plain Qt (`bench/reference_qt.cpp`): the same three windows, widgets, texts, icon, "
             "menu and timer, each font given once in code by the same family list and pixel height, each list "
             "filled with one text, the help text set once.", "",
             "| figure | Kvadrel | hand-written Qt | ratio | goal | |",
             "|---|---:|---:|---:|---:|---|",
             f"| instructions to the first map (M) | {kvadrel / 1e6:.2f} | {reference / 1e6:.2f} | {ratio:.3f} | "
             f"≤ {INSTRUCTIONS_GOAL:.2f} | {verdict} |", "",
             "Where they go (inclusive instructions of the functions named in `bench.py`, millions):", "",
             "| part | Kvadrel | hand-written Qt | difference |",
             "|---|---:|---:|---:|"]
    def millions(value, sign=""):
        return f"{round(value / 1e6, 2) + 0.0:{sign}.2f}"  # + 0.0: no "-0.00"

    for (title, k), (_, r) in [*zip(k_rows, r_rows), (("total", kvadrel), ("total", reference))]:
        lines.append(f"| {title} | {millions(k)} | {millions(r)} | {millions(k - r, '+')} |")
    lines += ["", *INSTRUCTIONS_NOTES, ""]
    return lines


def print_instructions(figures):
    kvadrel, reference = figures["kvadrel"][0], figures["reference"][0]
    print(f"bench: instructions to the first map: Kvadrel {kvadrel / 1e6:.2f} M, hand-written Qt "
          f"{reference / 1e6:.2f} M, ratio {kvadrel / reference:.3f} (goal ≤ {INSTRUCTIONS_GOAL:.2f})", flush=True)


def startup_instructions_only(args):
    for path in (PROGRAMS["kvadrel"][1], REFERENCE[1]):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"bench: {path} is missing; run `make bench`")
    runtime_dir = tempfile.mkdtemp(prefix="kvadrel-bench-")
    screen = Screen()
    try:
        figures = startup_instructions(screen, program_env(screen.name, runtime_dir), args.instruction_runs)
    finally:
        screen.close()
        shutil.rmtree(runtime_dir, ignore_errors=True)
    print_instructions(figures)
    replace_part(args.output, instructions_section(figures), INSTRUCTIONS_HEADING, until="## ")
    print(f"bench: wrote the instructions to {os.path.relpath(args.output, ROOT)}")


INSTRUCTIONS_NOTES = [
    "What each step saved, one callgrind run each, measured by hand on 14 December 2026 on this machine: "
    "before, Kvadrel executed 80.93 M instructions to the first map against the reference's 74.90 M (1.08).",
    "",
    "- The two lists filled in one edit each (the line list's `BeginUpdate`/`EndUpdate` hold one edit block "
    "of the memo's document open over the ten appends): −1.30 M.",
    "- The help text's address put in place of its `%1` inside one edit block, instead of setting the whole "
    "text a second time: −0.37 M.",
    "- Each font a window description sets becomes the designed font as it is set (pixel height, family and "
    "stand-ins), before a memo or a line edit lays out text with it, so each font is resolved once, at its "
    "designed height; before, `setupUi`'s fonts were resolved first (MS Sans Serif alone fell back to "
    "DejaVu Sans) and every list laid out again: −3.85 M.",
    "- Families this machine lacks (Arial, MS Sans Serif, Comic Sans MS on Debian) left out of the family "
    "lists, so fontconfig never sorts fallbacks for them: −3.06 M, to 72.35 M.",
    "",
    "What remains: Kvadrel is ahead by the fallback sorts that the reference pays for Arial and MS Sans Serif, "
    "first in its lists. It spends a little more before main (relocations of its larger executable) and in "
    "building the windows: `setupUi` passes every text through `QCoreApplication::translate`, each described "
    "font is set twice (the description's, then the designed one: a font-change event, no layout), and the "
    "colour box's event filter and the menu's connections. The largest parts are the same for both and "
    "outside the program: fontconfig reading its configuration and font list, loading the libraries, and "
    "QApplication.",
]


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as meminfo:
        memory = int(meminfo.readline().split()[1]) / 1024 / 1024
    try:
        with open("/etc/debian_version") as version:
            debian = "Debian " + version.read().strip()
    except OSError:
        debian = platform.platform()
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6widgets6"],
                        capture_output=True, text=True).stdout or "?"
    return (f"{model}, {os.cpu_count()} logical CPUs, {memory:.1f} GiB RAM; "
            f"{debian}, Linux {platform.release()}; Qt {qt}; Xvfb 1024x768x24, no window manager")


def median(values):
    return statistics.median(values) if values else None


def spread(values, scale=1.0, digits=1):
    if len(values) < 4:
        return ""
    q = statistics.quantiles(values, n=4)
    return f" ({q[0] * scale:.{digits}f}–{q[2] * scale:.{digits}f})"


def comparison(results, rows, base, floors=()):
    """Markdown rows of Kvadrel's medians against the `base` program's, one
    per (title, field, scale, digits, goal), and the verdicts: (title, ratio,
    goal, met), then ("paired", median of the paired start-up ratios)."""
    names = ["Kvadrel", PROGRAMS[base][0]] + [PROGRAMS[floor][0] for floor in floors]
    lines = [f"| figure | {names[0]} | {names[1]} | ratio | goal | |" + "".join(f" {name} |" for name in names[2:]),
             "|---|---:|---:|---:|---:|---|" + "---:|" * len(floors)]
    verdicts = []
    for title, field, scale, digits, goal in rows:
        k, q = median(results["kvadrel"][field]), median(results[base][field])
        if k is None or q is None:
            continue  # not measured in this run
        ratio = k / q if q else float("inf")
        met = ratio <= goal
        verdicts.append((title, ratio, goal, met))
        cells = [title,
                 f"{k * scale:.{digits}f}{spread(results['kvadrel'][field], scale, digits)}",
                 f"{q * scale:.{digits}f}{spread(results[base][field], scale, digits)}",
                 f"{ratio:.2f}", f"≤ {goal:.2f}", "met" if met else "**missed**"]
        for floor in floors:
            values = results.get(floor, {}).get(field)
            cells.append(f"{median(values) * scale:.{digits}f}" if values else "—")
        lines.append("| " + " | ".join(cells) + " |")
    pairs = [k / q for k, q in zip(results["kvadrel"]["startup"], results[base]["startup"])]
    if pairs:
        verdicts.append(("paired", median(pairs), None, None))
    return lines, verdicts


def table(results, runs, keystrokes):
    rows = [
        ("start-up, exec to window mapped (ms)", "startup", 1.0, 1, 1.10),
        ("peak resident memory, VmHWM at 1 s (MiB)", "hwm", 1 / MIB, 1, 1.05),
        ("idle CPU over %g s (%% of one core)" % runs["idle_seconds"], "idle", 100.0, 3, 1.00),
    ]
    lines, verdicts = comparison(results, rows, "qt", ("fltk", "xlib"))
    if keystrokes:
        lines.append(f"| Ctrl+Ins to output list repainted (ms, {len(keystrokes)} presses) | "
                     f"{median(keystrokes):.2f}{spread(keystrokes, 1.0, 2)} | — | — | — | | — | — |")
    return lines, verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--startup-runs", type=int, default=60,
                        help="launches of each program for start-up and peak memory (default 60)")
    parser.add_argument("--idle-runs", type=int, default=8,
                        help="of those, launches that also measure idle CPU (default 8)")
    parser.add_argument("--idle-seconds", type=float, default=30)
    parser.add_argument("--presses", type=int, default=200, help="Ctrl+Ins presses timed (default 200)")
    parser.add_argument("--soak", action="store_true", help="also run the soak (over 10 minutes more)")
    parser.add_argument("--soak-minutes", type=float, default=10)
    parser.add_argument("--soak-commands", type=int, default=1000)
    parser.add_argument("--output", default=os.path.join(ROOT, "docs", "benchmarks.md"))
    parser.add_argument("--startup-instructions", action="store_true",
                        help="only the instructions to the first map under callgrind (about a minute); "
                             "updates their section of the output")
    parser.add_argument("--instruction-runs", type=int, default=3,
                        help="callgrind runs of Kvadrel and of the hand-written reference (default 3)")
    args = parser.parse_args()
    if args.startup_instructions:
        return startup_instructions_only(args)

    for key, (_, path) in [*PROGRAMS.items(), ("reference", REFERENCE)]:
        if not os.access(path, os.X_OK):
            raise SystemExit(f"bench: {path} is missing; run `make bench`")
    started = datetime.datetime.now(datetime.timezone.utc)
    load_before = os.getloadavg()
    runtime_dir = tempfile.mkdtemp(prefix="kvadrel-bench-")
    screen = Screen()
    env = program_env(screen.name, runtime_dir)
    results = {}
    try:
        print(f"bench: Xvfb {screen.name}; warming caches", flush=True)
        for key in ("kvadrel", "qt", "kvadrel", "qt"):
            measure(screen, env, key, {}, 0)

        for run in range(args.startup_runs):
            idle = args.idle_seconds if run < args.idle_runs else 0
            order = ("kvadrel", "qt") if run % 2 == 0 else ("qt", "kvadrel")
            for key in order:
                measure(screen, env, key, results, idle)
            print(f"bench: run {run + 1}/{args.startup_runs}: " + ", ".join(
                f"{key} {results[key]['startup'][-1]:.0f} ms" for key in ("kvadrel", "qt")), flush=True)

        print("bench: the lighter floors, once each", flush=True)
        for key in ("fltk", "xlib"):
            measure(screen, env, key, {}, 0)  # warm its libraries' pages
            measure(screen, env, key, results, args.idle_seconds)

        print(f"bench: {args.presses} Ctrl+Ins presses", flush=True)
        keystrokes = keystroke_times(screen, env, args.presses) if args.presses else []

        print("bench: instructions to the first map, under callgrind", flush=True)
        instructions = startup_instructions(screen, env, args.instruction_runs)

        if args.soak:
            print(f"bench: soak, {args.soak_minutes:g} min of ticking and {args.soak_commands} of each command",
                  flush=True)
        soaked = soak(screen, env, args.soak_minutes, args.soak_commands) if args.soak else None
    finally:
        screen.close()
        shutil.rmtree(runtime_dir, ignore_errors=True)
    load_after = os.getloadavg()

    lines, verdicts = table(results, {"idle_seconds": args.idle_seconds}, keystrokes)
    print("\n".join(lines))
    print_instructions(instructions)
    write_doc(args, lines, verdicts, soaked, started, load_before, load_after, instructions)
    print(f"bench: wrote {os.path.relpath(args.output, ROOT)}")


def write_doc(args, lines, verdicts, soaked, started, load_before, load_after, instructions):
    text = [
        "# Benchmarks",
        "",
        "Written by `make bench` (`bench/bench.py`); the soak runs with `make bench SOAK=1`.",
        "",
        f"Run {started:%Y-%m-%d %H:%M} UTC on {machine()}. Load average "
        f"{load_before[0]:.2f} before, {load_after[0]:.2f} after.",
        "",
        f"Medians, with the interquartile range in brackets. Start-up and peak memory: "
        f"{args.startup_runs} launches of each, Kvadrel and the bare Qt window alternately; idle CPU: "
        f"the first {args.idle_runs} of those launches, {args.idle_seconds:g} s each, from 2 s after exec. "
        "The bare FLTK and Xlib windows were measured once each (after one launch to warm the page "
        "cache). The ratio is Kvadrel's median over the bare Qt window's.",
        "",
        *lines,
        "",
    ]
    for title, ratio, goal, met in verdicts:
        if title == "paired":
            text.append(f"Start-up, paired: the median of the {args.startup_runs} ratios of one Kvadrel launch "
                        f"to the bare Qt launch beside it is {ratio:.2f}; under shared cores, a second "
                        "estimate of the same ratio.")
            text.append("")
        elif not met:
            text.append(f"- Missed: {title.split(',')[0]}: {ratio:.2f} times the bare Qt window, goal {goal:.2f}.")
    text += ["", *instructions_section(instructions)]
    if soaked:
        base = soaked[0][1]
        warm = soaked[2][1]
        text += ["", f"## Soak ({args.soak_minutes:g} min of ticking, {args.soak_commands} of each command)", "",
                 "Kvadrel's resident memory (VmRSS). Commands: Ctrl+G, Ctrl+Ins, Shift+Ins, Alt+P, Alt+B, "
                 "Alt+M then Esc, F1 then Esc. Growth is counted from the start for the ticking and from the "
                 "warmed state (ten of each) for the commands: the first command of each kind loads fonts, "
                 "glyphs and the two dialogs' surfaces once.", "",
                 "| when | resident (MiB) |", "|---|---:|"]
        text += [f"| {label} | {value / MIB:.2f} |" for label, value in soaked]
        text += ["", f"Growth while ticking: {(soaked[1][1] - base) / MIB:+.2f} MiB; "
                     f"over the commands: {(soaked[3][1] - warm) / MIB:+.2f} MiB (goal: at most 1 MiB each); "
                     f"from the start to the end: {(soaked[3][1] - base) / MIB:+.2f} MiB."]
    else:
        text += ["", "## Soak", "", "Not part of this run; `make bench SOAK=1` adds it."]
    text += ["", "## What Kvadrel adds at start-up", "",
             "Against the bare Qt window, by instructions to the first map (measured by hand on 14 December "
             "2026 as above): the bare window 65.9 M, Kvadrel 72.4 M, for three windows instead of one, more "
             "widgets and texts, the icon (2.3 M) and its fonts. Earlier that day Kvadrel took 86.6 M; sizing the "
             "hidden Maximum window's caption only when it is shown saved 5.5 M, and the steps above the rest. "
             "In wall-clock time this shows little, because loading libraries and the round trips to "
             "the X server, which cost both programs the same, make up much of start-up.",
             "",
             "Four full runs of `make bench` here on 14 December 2026 gave start-up ratios of 1.03, 1.15 "
             "(30 launches each), 0.98 and 1.05 (60 launches): on this shared machine the 1.10 goal lies within the "
             "noise, and the instruction counts are the steadier guide.",
             "",
             "Idle, both programs format the time and set the label's text on every tick. Kvadrel's figure "
             "came out below the bare window's in every run (0.80 to 0.91 of it); the two format the time "
             "differently (`strftime` against `QTime::toString` with a format string), which was not "
             "profiled further.",
             "", "## How it is measured", "",
             "- Each program runs under its own Xvfb with no window manager, `LANG=cs_CZ.UTF-8`, "
             "`QT_QPA_PLATFORM=xcb` and no session bus (so no accessibility bridge), "
             "launched by the bench script with `subprocess.Popen`.",
             "- Start-up: from just before exec to the MapNotify of the main window, which the script "
             "receives by selecting SubstructureNotify on the root window and blocking in `select()`.",
             "- Peak memory: VmHWM from `/proc/PID/status` one second after exec.",
             "- Idle CPU: the sum of the threads' run time in `/proc/PID/task/*/schedstat` (nanoseconds) "
             "over the window, divided by its length. The bare windows set a label to the time every "
             "100 ms, as Kvadrel's clock does.",
             "- Keystroke: an XTEST Ctrl+Ins to the first DAMAGE rectangle in the output list on the X "
             "server; a Shift+Ins between presses orders the list back, so each press changes it.",
             "- Noise: the machine's cores are shared with other work, which shows in the start-up "
             "spread; launching the two programs alternately spreads it over both. Process CPU time "
             "and memory are little affected by other load.",
             ""]
    replace_part(args.output, text, until=WINDOWS_HEADING)


# The Windows figures (bench_windows.py) are the last section of the same
# document; each script rewrites only its own part.
WINDOWS_HEADING = "## Windows, under Wine"


def replace_part(path, lines, heading=None, until=None):
    """Puts `lines` in place of a part of the page at `path`: from the line
    `heading` (None: the top) up to the first later line that starts with
    `until` (None: the end). The rest of the page stays as the last run
    wrote it; a page without the heading gets the lines where the part
    would end, counted from the top."""
    try:
        with open(path) as doc:
            text = doc.read().split("\n")
    except FileNotFoundError:
        text = ["# Benchmarks", ""]

    def end(after):
        return next((i for i in range(after, len(text)) if until and text[i].startswith(until)), len(text))

    if heading is None or heading in text:
        start = 0 if heading is None else text.index(heading)
        text[start:end(start + 1)] = lines
    else:
        text[end(0):end(0)] = lines
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as doc:
        doc.write("\n".join(text))


if __name__ == "__main__":
    sys.exit(main())
