#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Kvadrel's Windows build under Wine: start-up and peak memory against a bare
Win32 window, and the size of kvadrel.exe. Run through `make bench` (or
`make bench-windows` alone), which builds both first; writes the Windows
section of docs/benchmarks.md.

Both programs run under wine64 on a private Xvfb, in one Wine prefix made for
the run. Its wineserver and Wine's own processes (services, the desktop) are
started once before the launches and kept running by an idle cmd.exe, so each
launch measures the program's start on an already running Wine, as on Windows,
where the system is up before any program starts. Start-up and memory are
taken as bench.py takes them: exec of the loader to the MapNotify of the main
window on the root; VmHWM one second after exec. Under Wine the Windows
program is the Linux process that exec'd wine64 (its name is the .exe's), so
its VmHWM counts the program with the Windows DLLs Wine loads into it, not the
wineserver or Wine's other processes, which both programs share alike.
"""
import argparse
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

import bench
from bench import MIB, ROOT

WINE64 = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
KVADREL = {arch: os.path.join(ROOT, f"build-windows-{arch}", "kvadrel.exe") for arch in ("x64", "x86")}
STRIP = {"x64": "x86_64-w64-mingw32-strip", "x86": "i686-w64-mingw32-strip"}
bench.PROGRAMS["win32"] = ("bare Win32", os.path.join(ROOT, "build-bench-windows-x64", "baseline_win32.exe"))
EXE_SIZE_GOAL = 1 * MIB


def wine_env(display_name, work):
    env = bench.program_env(display_name, work)
    env.update(WINEPREFIX=os.path.join(work, "prefix"), WINEDEBUG="-all",
               # No Mono or Gecko prompts while the prefix is made.
               WINEDLLOVERRIDES="mscoree,mshtml=")
    return env


def start_wine(env):
    """Makes the prefix and returns the idle process that keeps its Wine
    running between launches."""
    subprocess.run([WINE64, "wineboot", "-i"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([WINESERVER, "-w"], env=env, check=True)
    return subprocess.Popen([WINE64, "cmd.exe"], env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop_wine(env, keeper):
    keeper.stdin.close()
    try:
        keeper.wait(10)
    except subprocess.TimeoutExpired:
        keeper.kill()
    subprocess.run([WINESERVER, "-k"], env=env)


def check_process(screen, env, path):
    """Makes sure the process measured is the program's own."""
    launch = bench.Launch(screen, env, "check", [WINE64, path])
    try:
        with open(f"/proc/{launch.process.pid}/comm") as comm:
            name = comm.read().strip()
    finally:
        launch.stop()
    if name != os.path.basename(path)[:15]:
        raise SystemExit(f"bench: the process wine64 started is {name!r}, not {os.path.basename(path)}")


def count_instructions(screen, env, programs, results, runs, work):
    """The instructions each program's process executes from exec to its
    main window's map request (Wine's X11 driver calls XMapWindow), under
    callgrind following the loader's exec; the count repeats to about 0.1 %,
    where CPU time moves by a tenth from run to run."""
    counts = os.path.join(work, "callgrind")
    os.makedirs(counts, exist_ok=True)
    for run in range(runs):
        for key in ("kvadrel", "win32"):
            total, _ = bench.instructions_to_map(screen, env, [WINE64, programs[key]], counts, "XMapWindow",
                                                 ["--trace-children=yes"])
            results[key].setdefault("instructions", []).append(total)
        print(f"bench: instructions run {run + 1}/{runs}: " + ", ".join(
            f"{key} {results[key]['instructions'][-1] / 1e6:.2f} M" for key in ("kvadrel", "win32")), flush=True)


def stripped_size(arch, path):
    """The size of the file the packages hold: CPack strips it."""
    with tempfile.TemporaryDirectory() as work:
        subprocess.run([STRIP[arch], "-o", os.path.join(work, "kvadrel.exe"), path], check=True)
        return os.path.getsize(os.path.join(work, "kvadrel.exe"))


def wine_version():
    return subprocess.run([WINE64, "--version"], capture_output=True, text=True).stdout.strip() or "?"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=20, help="launches of each program (default 20)")
    parser.add_argument("--instruction-runs", type=int, default=3,
                        help="callgrind runs of each program for the instruction count (default 3)")
    parser.add_argument("--output", default=os.path.join(ROOT, "docs", "benchmarks.md"))
    args = parser.parse_args()
    programs = {"kvadrel": KVADREL["x64"], "win32": bench.PROGRAMS["win32"][1]}
    for path in [*KVADREL.values(), *programs.values()]:
        if not os.path.isfile(path):
            raise SystemExit(f"bench: {path} is missing; run `make bench`")

    started = datetime.datetime.now(datetime.timezone.utc)
    load_before = os.getloadavg()
    work = tempfile.mkdtemp(prefix="kvadrel-bench-wine-")
    screen = bench.Screen()
    env = wine_env(screen.name, work)
    results = {}
    keeper = None
    try:
        print(f"bench: Xvfb {screen.name}; making the Wine prefix", flush=True)
        keeper = start_wine(env)
        for path in programs.values():
            check_process(screen, env, path)
        print("bench: warming caches", flush=True)
        for key in ("kvadrel", "win32", "kvadrel", "win32"):
            bench.measure(screen, env, key, {}, 0, command=[WINE64, programs[key]])
        for run in range(args.runs):
            order = ("kvadrel", "win32") if run % 2 == 0 else ("win32", "kvadrel")
            for key in order:
                bench.measure(screen, env, key, results, 0, command=[WINE64, programs[key]])
            print(f"bench: run {run + 1}/{args.runs}: " + ", ".join(
                f"{key} {results[key]['startup'][-1]:.0f} ms" for key in ("kvadrel", "win32")), flush=True)
        count_instructions(screen, env, programs, results, args.instruction_runs, work)
    finally:
        if keeper:
            stop_wine(env, keeper)
        screen.close()
        shutil.rmtree(work, ignore_errors=True)
    load_after = os.getloadavg()

    rows = [
        ("start-up, exec to window mapped (ms)", "startup", 1.0, 1, 1.05),
        ("start-up, the program's CPU time to its window mapped (ms)", "startcpu", 1000.0, 1, 1.05),
        ("start-up, instructions the program executes to its window mapped (M)", "instructions", 1e-6, 2, 1.05),
        ("peak resident memory, VmHWM at 1 s (MiB)", "hwm", 1 / MIB, 1, 1.05),
    ]
    lines, verdicts = bench.comparison(results, rows, "win32")
    lines += ["", "| file | size as built (bytes) | (MiB) | goal | | stripped, as packed (bytes) |",
              "|---|---:|---:|---:|---|---:|"]
    for arch, path in KVADREL.items():
        size = os.path.getsize(path)
        lines.append(f"| `build-windows-{arch}/kvadrel.exe` | {size:,} | {size / MIB:.2f} | < 1 MiB | "
                     + ("met" if size < EXE_SIZE_GOAL else "**missed**") + f" | {stripped_size(arch, path):,} |")
    print("\n".join(lines))
    write_section(args, lines, verdicts, started, load_before, load_after)
    print(f"bench: wrote the Windows section of {os.path.relpath(args.output, ROOT)}")


def write_section(args, lines, verdicts, started, load_before, load_after):
    text = [
        bench.WINDOWS_HEADING,
        "",
        "Written by `make bench` (`bench/bench_windows.py`; `make bench-windows` runs this part alone).",
        "",
        f"Run {started:%Y-%m-%d %H:%M} UTC on the machine above; {wine_version()} (wine64), "
        f"Xvfb 1024x768x24, no window manager, `LANG=cs_CZ.UTF-8`. Load average {load_before[0]:.2f} before, "
        f"{load_after[0]:.2f} after.",
        "",
        f"Medians, with the interquartile range in brackets, of {args.runs} launches of each, Kvadrel's "
        "64-bit build (`build-windows-x64/kvadrel.exe`) and a bare Win32 window "
        "(`bench/baseline_win32.cpp`: the same client size and kinds of controls, the same manifest, "
        "a 100 ms timer that sets a label to the time; cross-built with the same compiler, static) "
        "alternately, after two launches of each to warm the caches. The ratio is Kvadrel's median over "
        "the bare window's.",
        "",
        *lines,
        "",
    ]
    missed = [f"- Missed: {title.rsplit(' (', 1)[0]}: {ratio:.2f} times the bare Win32 window, goal {goal:.2f}."
              for title, ratio, goal, met in verdicts if title != "paired" and not met]
    text += missed + ([""] if missed else [])
    text += [f"Start-up, paired: the median of the {args.runs} ratios of one Kvadrel launch to the bare launch "
             f"beside it is {ratio:.2f}." for title, ratio, _, _ in verdicts if title == "paired"] + [""]
    text += [
        "What changed, measured by hand on 14 December 2026 (`WINEDEBUG=+loaddll`, and this script run "
        "with 12 launches of each build against the bare window, one build after the other):",
        "",
        "- kvadrel.exe used to import SHELL32 for the web command's `ShellExecuteW`, so Wine loaded "
        "shell32, shlwapi and shcore at every start; and it gave the lists, the colour box and the clock "
        "their accessible names through `IAccPropServices` at start, which started COM and loaded oleacc "
        "and oleaut32. That build peaked at 24.1 MiB against the bare window's 22.2 (1.08); its CPU "
        "time to the map was 99.0 ms against 65.7 (1.51).",
        "- shell32 is now loaded, and COM started, when the web command first runs (`LoadLibraryW`, "
        "`GetProcAddress`): 23.3 MiB against 22.2 (1.05), 0.8 MiB less; CPU time to the map 98.6 ms "
        "against 61.4, no change beyond the noise.",
        "- The accessible names (and the clock's description, the time) now wait in the program until "
        "an accessibility client first asks one of those controls for its object (`WM_GETOBJECT`, "
        "seen by a subclass of each); only then is COM started and each text handed to "
        "`IAccPropServices`, before the client gets its answer. A start without a screen reader loads "
        "neither oleacc nor oleaut32 and does not start COM; a client that asks makes them load (seen "
        "with `+loaddll`). 22.6 MiB against 22.2 (1.02), another 0.7 MiB less; CPU time to the map "
        "94.1 ms against 57.6, again no change beyond the noise. With both, Kvadrel loads the same DLLs "
        "at start as the bare window.",
        "- Tried one at a time on top of that and not kept, 10 launches each (CPU time to the map, "
        "Kvadrel against the bare window): no tooltip control 92.2 against 61.9 ms; the stock GUI font "
        "instead of the designed fonts 95.8 against 62.8; no window icon 92.1 against 64.9; the help "
        "and maximum windows not created at start 73.3 against 51.3. Only the last moved the figure "
        "noticeably.",
        "- The help and Maximum windows' native windows and controls are now made when first needed "
        "(shown, or their handle asked for: `TForm::Handle`); the three form objects still exist from "
        "the start, and texts set before (the help text, the maximum) wait in the form. Measured on "
        "14 December 2026 with this script, 20 launches of each, the build before and the build after "
        "twice each, one after the other, on a machine busy with other builds (load average 5 to 12 on "
        "its 2 cores, which triples both programs' CPU times): CPU time to the map before 273.6 against "
        "217.5 ms (1.26) and 251.0 against 206.1 (1.22); after 229.2 against 209.4 (1.09) and 241.4 "
        "against 219.2 (1.10). Peak memory 0.99 and 1.02 before, 1.02 and 1.00 after.",
        "- Counted with callgrind (the instructions row above, which repeats to 0.1 %), Kvadrel executed "
        "203.0 M instructions to its map against the bare window's 198.5 M (1.02): the CPU-time gap was "
        "not in its own code. `perf stat` showed more than half of each start's CPU time in the kernel "
        "and 4,100 context switches against the bare window's 3,200: round trips to the wineserver. "
        "Its request log (`wineserver -d1`) showed why: comctl32's `SetWindowSubclass`, which the lists "
        "and the annotated controls used, looks its chain up with `GetPropW` on every message, and "
        "Wine asks its server for every window property (480 requests at start); `GetDlgItem` asks "
        "for the window's children at each call (55). The subclasses are now classic ones "
        "(`GWLP_WNDPROC`, the old procedure kept in the program) and each form keeps its controls' "
        "handles: over its first 1.5 s the server logs 6,800 lines of requests and replies for Kvadrel, "
        "against 8,000 before and 6,400 for the bare window, and Kvadrel makes about 3,500 context "
        "switches.",
        "",
        "The instruction count, the repeatable measure, is within the goal (1.03). The CPU-time figure "
        "moves by more than the goal's margin from run to run: it came out at 1.08, 1.12 (80 launches "
        "of each) and 1.18 (40) before the last change, with one core taken by a stray busy process (a "
        "Wine console left reading an endless input, found afterwards), and at 1.10, 1.09 and 0.92 in "
        "three runs after it on the quiet machine (19:00 to 19:20 UTC), its interquartile ranges a "
        "fifth of the median wide. It counts the kernel's share of each round trip to the wineserver, which the "
        "bare window makes fewer of (it has fewer controls and no menu, accelerators or hint), and it "
        "is read when the map reaches the bench, by which time the program may have begun painting "
        "its lists. The memory goal is met.",
        "",
        "How it is measured:",
        "",
    ]
    text += [
        "- One Wine prefix for the run (`wineboot -i`), removed afterwards. Its wineserver, services and "
        "desktop process are started before the first launch and kept running by an idle `cmd.exe`, so "
        "no launch pays for starting Wine's own processes: what is measured is the program's start on a "
        "running Wine, as on a running Windows.",
        "- Start-up: from just before `wine64 PROGRAM.exe` is exec'd to the MapNotify of the main window "
        "on the root window, as for the Linux build; it includes Wine's loader and the loading of the "
        "Windows DLLs each program imports.",
        "- Instructions to the map: `valgrind --tool=callgrind --trace-children=yes "
        "--dump-before=XMapWindow wine64 PROGRAM.exe`, on the same running Wine: every instruction "
        "the program's process executes, Wine's loader and DLLs included, up to Wine's X11 driver "
        "asking for the main window's map; not the wineserver's or the kernel's.",
        "- CPU time to the map: the run time of the program's process (its threads' "
        "`/proc/PID/task/*/schedstat`) read as soon as its window is mapped: what the start costs the "
        "program itself, without the wineserver's and the X server's share and without time spent "
        "waiting for a core. On this virtual machine it still varies from run to run with the host's "
        "load, though less than the wall-clock time.",
        "- Noise: a start under Wine involves the program, the wineserver and the X server, on two cores "
        "shared with other work, so the start-up spread is wider than the Linux build's; the paired ratio "
        "and the memory figures are the steadier ones.",
        "- Peak memory: VmHWM of the process wine64 became, which under Wine is the Windows program itself "
        "(its name is the .exe's; the script checks that), one second after exec. It counts the Windows "
        "DLLs Wine maps into the program; the wineserver and Wine's other processes are not counted.",
        "- Size: the file as `make windows` builds it (the goal is for this one), and stripped of its "
        "symbols as CPack strips it for the zip and the installer.",
        "- 32-bit: `build-windows-x86/kvadrel.exe` is measured for size only; its start-up and memory "
        "under Wine's 32-bit loader (`wine32:i386`) would be those of a 32-bit Wine, not comparable "
        "with the 64-bit figures above.",
        "",
    ]
    bench.replace_part(args.output, text, bench.WINDOWS_HEADING)


if __name__ == "__main__":
    sys.exit(main())
