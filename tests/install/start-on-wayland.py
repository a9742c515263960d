#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts an installed Kvadrel on Qt's Wayland platform plugin, on a private
headless weston, and passes when the compositor has mapped Kvadrel's window.

Mapped means what xdg-shell says it means, read from weston's protocol log:
the client made an xdg_toplevel titled "Kvadrel" with the application id the
desktop entry is named by, acknowledged the compositor's configure, and then
attached a buffer to that toplevel's surface. Kvadrel must still be running
afterwards.

Usage: start-on-wayland.py ROOT APP-ID
"""
import os
import re
import subprocess
import sys
import tempfile
import time

root, app_id = sys.argv[1:3]


def mapped_toplevel(log):
    """The (title, app id) of every toplevel that got a buffer after its first
    acknowledged configure, by client."""
    surfaces, toplevels, titles, ids, acked, mapped = {}, {}, {}, {}, set(), set()
    for line in log.splitlines():
        m = re.search(r"client (\S+) rq (\S+?)@(\d+)\.(\w+)\((.*)\)$", line)
        if not m:
            continue
        client, interface, number, request, args = m.groups()
        obj = (client, number)
        if request == "get_xdg_surface":
            xdg, wl = re.match(r"new id xdg_surface@(\d+), wl_surface@(\d+)", args).groups()
            surfaces[(client, xdg)] = (client, wl)
        elif request == "get_toplevel":
            toplevels[(client, re.match(r"new id xdg_toplevel@(\d+)", args).group(1))] = obj
        elif interface == "xdg_toplevel" and request == "set_title":
            titles[obj] = args.strip('"')
        elif interface == "xdg_toplevel" and request == "set_app_id":
            ids[obj] = args.strip('"')
        elif interface == "xdg_surface" and request == "ack_configure":
            acked.add(obj)
        elif interface == "wl_surface" and request == "attach" and not args.startswith("nil"):
            for toplevel, xdg in toplevels.items():
                if xdg in acked and surfaces.get(xdg) == obj:
                    mapped.add((titles.get(toplevel), ids.get(toplevel)))
    return mapped


with tempfile.TemporaryDirectory() as runtime:
    os.chmod(runtime, 0o700)
    socket = f"kvadrel-test-{os.getpid()}"
    log_path = os.path.join(runtime, "weston.log")
    env = {"PATH": f"{root}/usr/bin:/usr/bin:/bin", "XDG_RUNTIME_DIR": runtime,
           "HOME": runtime, "LANG": "C.UTF-8"}
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0",
         "--logger-scopes=log,proto", f"--log={log_path}"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    kvadrel = None
    try:
        deadline = time.monotonic() + 20
        while not os.path.exists(os.path.join(runtime, socket)):
            if weston.poll() is not None or time.monotonic() > deadline:
                sys.exit("weston did not start")
            time.sleep(0.1)
        kvadrel = subprocess.Popen(
            ["kvadrel"], env=dict(env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland"),
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        wanted = ("Kvadrel", app_id)
        deadline = time.monotonic() + 30
        while True:
            with open(log_path, encoding="utf-8", errors="replace") as log:
                mapped = mapped_toplevel(log.read())
            if wanted in mapped or kvadrel.poll() is not None or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        alive = kvadrel.poll() is None
        print("mapped toplevels:", sorted(mapped, key=str))
        if wanted not in mapped or not alive:
            kvadrel.kill()
            print(kvadrel.communicate()[0], file=sys.stderr)
            sys.exit(f"no mapped toplevel {wanted}" if alive else "kvadrel exited")
    finally:
        for process in (kvadrel, weston):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
