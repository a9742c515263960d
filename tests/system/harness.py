# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the built kvadrel as a person starts it: on a desktop of its own (an
Xvfb display driven by xdotool, or a headless sway compositor driven by
wtype), with its own session and accessibility buses, its texts read back
through AT-SPI (pyatspi) as a screen reader reads them. KVADREL_DESKTOP
chooses the desktop: x11 (the default, without a window manager), x11wm
(Xvfb with openbox) or wayland.

Every process started here is killed at the end; the harness is also the
subreaper of whatever they start (the fake xdg-open, the buses' helpers)."""
import ctypes
import glob
import json
import os
import pwd
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

KVADREL = os.environ.get("KVADREL", "build/kvadrel")
WEB_ADDRESS = os.environ.get("KVADREL_WEB_ADDRESS", "https://kvadrel.cz/")
DESKTOP = os.environ.get("KVADREL_DESKTOP", "x11")
TIMEOUT = 20  # seconds to wait for any one condition on a quiet machine
# sway refuses to run as root; on Wayland the whole run is this user's.
WAYLAND_USER = "nobody"

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36


def _die_with_harness():
    # A harness killed by CTest's timeout takes its children with it.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def start(argv, **kwargs):
    return subprocess.Popen(argv, preexec_fn=_die_with_harness, **kwargs)


def bound(seconds=TIMEOUT):
    """How long to wait for something that takes at most so many seconds on
    a quiet machine: stretched by the load, as a machine whose runnable
    processes outnumber its cores gives each of them less of its time."""
    return seconds * max(1.0, os.getloadavg()[0] / (os.cpu_count() or 1))


def wait_until(condition, what, timeout=TIMEOUT):
    """Polls condition until it returns something true and returns that."""
    timeout = bound(timeout)
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(0.02)


def in_own_session_bus():
    """Re-runs this script under dbus-run-session unless it already is; on
    Wayland as root, first as an unprivileged user."""
    if DESKTOP == "wayland" and os.geteuid() == 0:
        _run_unprivileged()
    if os.environ.get("KVADREL_SYSTEST_UNPRIVILEGED") == "1":
        _die_with_harness()  # the change of user cleared what the root harness set
    if os.environ.get("KVADREL_SYSTEST_BUS") != "1":
        os.environ["KVADREL_SYSTEST_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])


def _run_unprivileged():
    """Runs this script as WAYLAND_USER on copies of the program and of the
    tests in a private folder of that user's, then removes the folder and
    exits with the script's status. (The build and the sources may lie
    where that user cannot read.)"""
    user = pwd.getpwnam(WAYLAND_USER)
    private = tempfile.mkdtemp(prefix="kvadrel-wayland-")
    try:
        here = os.path.dirname(os.path.abspath(__file__))
        tests = os.path.join(private, "system")
        shutil.copytree(here, tests, ignore=shutil.ignore_patterns("__pycache__"))
        program = shutil.copy(KVADREL, os.path.join(private, "kvadrel"))
        for folder, _, files in os.walk(private):
            for name in [folder, *(os.path.join(folder, file) for file in files)]:
                os.chown(name, user.pw_uid, user.pw_gid)
        env = {name: value for name, value in os.environ.items()
               if name.startswith("KVADREL_") or name in ("PATH", "LANG", "TERM")}
        env.update(KVADREL=program, HOME=private, TMPDIR=private, XDG_RUNTIME_DIR=private, USER=user.pw_name,
                   LOGNAME=user.pw_name, PYTHONDONTWRITEBYTECODE="1", KVADREL_SYSTEST_UNPRIVILEGED="1")
        script = os.path.join(tests, os.path.basename(sys.argv[0]))
        ran = subprocess.run(["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups",
                              "--", sys.executable, script, *sys.argv[1:]], env=env, cwd=private,
                             preexec_fn=_die_with_harness)
    finally:
        shutil.rmtree(private)
    sys.exit(ran.returncode)


def start_xvfb():
    """Starts an Xvfb of its own and points DISPLAY here at it. Without a
    display number Xvfb takes the first free one and writes it to the
    -displayfd pipe once it accepts connections."""
    read_end, write_end = os.pipe()
    xvfb = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                  "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        answer = ready.readline().strip()  # empty when Xvfb gave up
    if not answer:
        xvfb.wait()
        raise RuntimeError("Xvfb did not start")
    os.environ["DISPLAY"] = f":{answer}"  # for xdotool, import and python3-xlib here
    os.environ.pop("WAYLAND_DISPLAY", None)
    return xvfb


def stop(processes):
    """Ends the processes, the last started first, and reaps what they left."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    reap_orphans()


class Desktop:
    """A display and an accessibility bus, shared by the program runs of one
    test module. The subclasses drive the display as a person and a window
    manager would."""

    def __init__(self):
        _libc.prctl(_PR_SET_CHILD_SUBREAPER, 1)
        self.processes = []
        self.tmp = tempfile.TemporaryDirectory(prefix="kvadrel-systest-")
        try:
            self._start_display()
            self._start_accessibility_bus()
        except BaseException:
            self.close()
            raise

    def _start_accessibility_bus(self):
        from gi.repository import Gio, GLib

        launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                         env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        self.processes.append(launcher)
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def registered():
            reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                      Gio.DBusCallFlags.NONE, -1, None)
            return reply.unpack()[0]

        wait_until(registered, "the accessibility bus")

    def screen_box(self, accessible):
        """(x, y, width, height) of what the accessible shows, on the screen."""
        import pyatspi

        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def close(self):
        stop(self.processes)
        self.tmp.cleanup()


class X11Desktop(Desktop):
    """An Xvfb display without a window manager: the harness sends what one
    would send (focus, the close box's message)."""

    manages_windows = False  # nothing stacks or focuses windows on a click

    def _start_display(self):
        self.processes.append(start_xvfb())

    def program_env(self):
        return {"DISPLAY": os.environ["DISPLAY"]}

    def windows(self, title):
        return visible_windows(title)

    def close_box(self, window):
        press_close_box(window)

    def focus(self, window):
        focus(window)

    @staticmethod
    def window_pid(window):
        connection, x = x_window(window)
        pid = x.get_full_property(connection.intern_atom("_NET_WM_PID"), 0).value[0]
        connection.close()
        return pid

    @staticmethod
    def keys(*keys):
        xdotool("key", "--delay", "20", *keys)

    @staticmethod
    def click(x, y):
        move_pointer(x, y)
        xdotool("click", "1")

    @staticmethod
    def pointer_away():
        move_pointer(0, 0)

    def screenshot(self, x, y, width, height):
        return screenshot(x, y, width, height)

    @staticmethod
    def kept_size(window):
        """The size the window keeps whatever a window manager asks, or None
        when it may be resized: its size hints' bounds are its size."""
        connection, x = x_window(window)
        hints, geometry = x.get_wm_normal_hints(), x.get_geometry()
        connection.close()
        size = (geometry.width, geometry.height)
        bounds = {(hints.min_width, hints.min_height), (hints.max_width, hints.max_height)}
        return size if bounds == {size} else None


class X11WindowManagerDesktop(X11Desktop):
    """An Xvfb display with a window manager (openbox) that frames, stacks,
    focuses and minimises the windows as a desktop does. Windows are
    identified by their client windows (_NET_CLIENT_LIST), the manager's
    frames aside."""

    manages_windows = True
    raises_activated_windows = True

    def _start_display(self):
        super()._start_display()
        home = os.path.join(self.tmp.name, "openbox-home")  # anything it writes goes here
        os.mkdir(home)
        self.processes.append(start(["openbox", "--sm-disable"], env=dict(os.environ, HOME=home),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_until(lambda: self._root_property("_NET_SUPPORTING_WM_CHECK"), "the window manager")

    @staticmethod
    def _root_property(name):
        connection = x_connection()
        try:
            value = connection.screen().root.get_full_property(connection.intern_atom(name), 0)
            return list(value.value) if value else None
        finally:
            connection.close()

    @staticmethod
    def _state(window):
        """The ICCCM state (1 normal, 3 minimised), or None for a window gone."""
        connection, x = x_window(window)
        try:
            state = x.get_full_property(connection.intern_atom("WM_STATE"), 0)
            return state.value[0] if state else None
        except Exception:
            return None
        finally:
            connection.close()

    def client_windows(self, title):
        """The managed windows titled so, shown or minimised."""
        connection = x_connection()
        name, utf8 = connection.intern_atom("_NET_WM_NAME"), connection.intern_atom("UTF8_STRING")
        found = []
        for window in self._root_property("_NET_CLIENT_LIST") or []:
            try:
                value = connection.create_resource_object("window", window).get_full_property(name, utf8)
            except Exception:
                continue
            if value is not None and value.value.decode() == title:
                found.append(window)
        connection.close()
        return found

    def windows(self, title):
        return [window for window in self.client_windows(title) if self._state(window) == 1]

    def is_minimised(self, window):
        return self._state(window) == 3

    def minimise(self, window):
        """As the title bar's button does (ICCCM: WM_CHANGE_STATE to iconic)."""
        xdotool("windowminimize", "--sync", str(window))

    def focus(self, window):
        """As a click on a window's title bar does: the manager activates it."""
        xdotool("windowactivate", "--sync", str(window))

    def focused_window(self):
        return (self._root_property("_NET_ACTIVE_WINDOW") or [None])[0]

    def stacking(self):
        """The managed windows, the bottom one first."""
        return self._root_property("_NET_CLIENT_LIST_STACKING") or []

    @staticmethod
    def transient_for(window):
        connection, x = x_window(window)
        try:
            parent = x.get_wm_transient_for()
            return parent.id if parent else None
        finally:
            connection.close()


class VirtualPointer:
    """A pointer on a wlroots compositor's seat (the wlr-virtual-pointer
    protocol), spoken over the Wayland socket directly: Debian has no tool
    for it. It lives as long as the connection: Qt binds the seat's pointer
    only while the seat has one."""

    BTN_LEFT = 0x110

    def __init__(self, path):
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.connection.connect(path)
        self.connection.settimeout(bound())
        self.buffer = b""
        self.next_id = 2
        registry = self._new_id()
        self._send(1, 1, registry)  # wl_display.get_registry
        globals_ = {interface: name for _, name, interface in self._roundtrip(registry)}
        if "zwlr_virtual_pointer_manager_v1" not in globals_:
            raise RuntimeError("the compositor offers no virtual pointer")
        manager = self._new_id()
        self._send(registry, 0, globals_["zwlr_virtual_pointer_manager_v1"],  # wl_registry.bind
                   self._string("zwlr_virtual_pointer_manager_v1"), 1, manager)
        self.pointer = self._new_id()
        self._send(manager, 0, 0, self.pointer)  # create_virtual_pointer on the default seat
        self._roundtrip(registry)

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    @staticmethod
    def _string(text):
        data = text.encode() + b"\0"
        return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)

    def _send(self, target, opcode, *args):
        body = b"".join(arg if isinstance(arg, bytes) else struct.pack("=I", arg) for arg in args)
        self.connection.sendall(struct.pack("=II", target, (8 + len(body)) << 16 | opcode) + body)

    def _roundtrip(self, registry):
        """Waits until the compositor has handled every request sent; returns
        the registry's globals announced meanwhile as (id, name, interface)."""
        callback = self._new_id()
        self._send(1, 0, callback)  # wl_display.sync
        announced = []
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < struct.unpack_from("=II", self.buffer)[1] >> 16:
                data = self.connection.recv(4096)
                if not data:
                    raise RuntimeError("the compositor closed the connection")
                self.buffer += data
            target, size_opcode = struct.unpack_from("=II", self.buffer)
            size, opcode = size_opcode >> 16, size_opcode & 0xFFFF
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            if target == 1 and opcode == 0:  # wl_display.error
                raise RuntimeError("Wayland protocol error: " + body[12:].rstrip(b"\0").decode())
            if target == registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("=II", body)
                announced.append((target, name, body[8:8 + length - 1].decode()))
            if target == callback:
                return announced

    def click(self, x, y, width, height):
        """Moves to (x, y) of a width x height layout and clicks the left button."""
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        self._send(self.pointer, 1, stamp, x, y, width, height)  # motion_absolute
        self._send(self.pointer, 4)  # frame
        for state in (1, 0):
            self._send(self.pointer, 2, stamp, self.BTN_LEFT, state)  # button
            self._send(self.pointer, 4)
        self._roundtrip(None)

    def move(self, x, y, width, height):
        self._send(self.pointer, 1, int(time.monotonic() * 1000) & 0xFFFFFFFF, x, y, width, height)
        self._send(self.pointer, 4)
        self._roundtrip(None)

    def close(self):
        self.connection.close()


class WaylandDesktop(Desktop):
    """A headless sway (wlroots' headless backend, pixman renderer) with one
    virtual keyboard and one virtual pointer that live as long as the
    compositor: Qt binds the seat's keyboard and pointer only while the seat
    has them. Keys come from wtype, each call a short-lived second keyboard;
    focus and closing come from the compositor, asked over sway's IPC;
    pictures from grim. Windows are identified by sway's container ids."""

    SIZE = (1024, 768)

    # focus_on_window_activation: a window may ask for the keyboard
    # (xdg-activation), as GNOME and KDE allow; sway's own default only marks
    # it urgent. Sway raises such a window from 1.9 on.
    CONFIG = """xwayland disable
output HEADLESS-1 resolution {0}x{1} position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
focus_on_window_activation smart
"""

    def _start_display(self):
        runtime = self.tmp.name  # private: made 0700 by tempfile
        config = os.path.join(runtime, "sway.conf")
        with open(config, "w") as file:
            file.write(self.CONFIG.format(*self.SIZE))
        self.log = open(os.path.join(runtime, "sway.log"), "w+")
        sway = start(["sway", "--config", config], stdout=self.log, stderr=subprocess.STDOUT,
                     env=dict(self._base_env(), XDG_RUNTIME_DIR=runtime, WLR_BACKENDS="headless",
                              WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1"))
        self.processes.append(sway)

        def sockets():
            if sway.poll() is not None:
                self.log.seek(0)
                raise RuntimeError(f"sway ended with status {sway.returncode}:\n{self.log.read()}")
            found = [glob.glob(os.path.join(runtime, pattern)) for pattern in ("wayland-?", "sway-ipc.*.sock")]
            return all(found) and [paths[0] for paths in found]

        self.wayland_display, self.swaysock = wait_until(sockets, "sway's sockets")
        self.client_env = dict(self._base_env(), XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=self.wayland_display,
                               SWAYSOCK=self.swaysock)
        wait_until(lambda: self._swaymsg("-t", "get_version"), "sway's IPC")
        # wtype's -s is in milliseconds; two sleeps keep it over an hour.
        keyboard = start(["wtype", "-s", "2000000", "-s", "2000000"], env=self.client_env)
        self.processes.insert(0, keyboard)  # ends after sway: the seat keeps a keyboard to the last
        self.pointer = VirtualPointer(self.wayland_display)
        # 1: a pointer, 2: a keyboard
        wait_until(lambda: any(seat["capabilities"] == 3 for seat in self._swaymsg("-t", "get_seats")),
                   "the virtual keyboard and pointer on sway's seat")

    @staticmethod
    def _base_env():
        return {name: value for name, value in os.environ.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}

    def _swaymsg(self, *args):
        ran = subprocess.run(["swaymsg", "--raw", *args], env=self.client_env, capture_output=True, text=True,
                             timeout=bound())
        return ran.returncode == 0 and json.loads(ran.stdout)

    def _command(self, window, command):
        answers = self._swaymsg(f"[con_id={window}] {command}")
        if not answers or not all(answer["success"] for answer in answers):
            raise AssertionError(f"sway could not {command} window {window}: {answers}")

    manages_windows = True

    @property
    def raises_activated_windows(self):
        version = self._swaymsg("-t", "get_version")
        return (version["major"], version["minor"]) >= (1, 9)

    def focused_window(self):
        """The window with the keyboard."""
        return next((view["id"] for view in self.views() if view.get("focused")), None)

    def stacking(self):
        """The floating windows (Kvadrel's are all floating), the bottom one first."""
        order, pending = [], [self._swaymsg("-t", "get_tree")]
        while pending:
            node = pending.pop(0)
            order += [floating["id"] for floating in node.get("floating_nodes", [])]
            pending += node.get("nodes", [])
        return order

    def views(self):
        """Sway's application windows."""
        found, pending = [], [self._swaymsg("-t", "get_tree")]
        while pending:
            node = pending.pop()
            if node.get("pid"):
                found.append(node)
            pending += node.get("nodes", []) + node.get("floating_nodes", [])
        return found

    def program_env(self):
        return {"WAYLAND_DISPLAY": self.wayland_display, "QT_QPA_PLATFORM": "wayland"}

    def windows(self, title):
        return [view["id"] for view in self.views() if view["name"] == title and view.get("visible")]

    def _view(self, window):
        return next(view for view in self.views() if view["id"] == window)

    def window_pid(self, window):
        return self._view(window)["pid"]

    def focus(self, window):
        self._command(window, "focus")

    def close_box(self, window):
        """What sway does when the user closes a window: xdg_toplevel.close."""
        self._command(window, "kill")

    def keys(self, *keys):
        """Types xdotool's key names (ctrl+Insert, alt+v, F1) with wtype."""
        args = []
        for key in keys:
            *modifiers, name = key.split("+")
            args += [arg for modifier in modifiers for arg in ("-M", modifier)]
            args += ["-k", name, "-s", "20"]
            args += [arg for modifier in reversed(modifiers) for arg in ("-m", modifier)]
        subprocess.run(["wtype", *args], env=self.client_env, check=True, timeout=bound())

    def click(self, x, y):
        self.pointer.click(x, y, *self.SIZE)

    def pointer_away(self):
        self.pointer.move(0, 0, *self.SIZE)

    def screen_box(self, accessible):
        """Qt places its windows nowhere on Wayland: an accessible's extents
        are taken from its window's, and the compositor says where that
        window's content is."""
        window = accessible
        while window.parent is not None and window.parent.getRoleName() != "application":
            window = window.parent
        x, y, width, height = super().screen_box(accessible)
        origin_x, origin_y, _, _ = super().screen_box(window)
        view = self._view(wait_until(lambda: self.windows(window.name), f"the window '{window.name}'")[0])
        return (view["rect"]["x"] + view["window_rect"]["x"] + x - origin_x,
                view["rect"]["y"] + view["window_rect"]["y"] + y - origin_y, width, height)

    def screenshot(self, x, y, width, height):
        return read_ppm(subprocess.run(["grim", "-g", f"{x},{y} {width}x{height}", "-t", "ppm", "-"],
                                       env=self.client_env, check=True, capture_output=True,
                                       timeout=bound()).stdout)

    def close(self):
        if getattr(self, "pointer", None):
            self.pointer.close()
        super().close()

    def kept_size(self, window):
        """The size the window keeps when the compositor asks it for a larger
        and a smaller one (as a user dragging its edge would), or None when
        it takes another. Sway floats a window whose minimum size is its
        maximum and tiles any other: a tiled window may be resized."""
        def size():
            geometry = self._view(window)["geometry"]
            return geometry["width"], geometry["height"]

        if self._view(window)["type"] != "floating_con":
            return None
        kept = size()
        try:
            for width, height in ((kept[0] * 2, kept[1] * 2), (kept[0] // 2, kept[1] // 2)):
                self._command(window, f"resize set {width} {height}")
                deadline = time.monotonic() + 1  # Qt answers a configure within a frame or two
                while time.monotonic() < deadline:
                    if size() != kept:
                        return None
                    time.sleep(0.05)
            return kept
        finally:  # sway's frame around the window as large as the window again
            self._command(window, "resize set {} {}".format(*kept))


def desktop():
    """The desktop KVADREL_DESKTOP names."""
    return {"x11": X11Desktop, "x11wm": X11WindowManagerDesktop, "wayland": WaylandDesktop}[DESKTOP]()


class ModuleDesktop:
    """The desktop one test module's runs share: made by `make` before the
    module's first case (start as setUpModule), closed after its last (close
    as tearDownModule); meanwhile it stands for that desktop."""

    def __init__(self, make):
        self._make, self._desktop = make, None

    def start(self):
        self._desktop = self._make()

    def close(self):
        self._desktop.close()

    def __getattr__(self, name):
        return getattr(self._desktop, name)


def reap_orphans(spare=()):
    """Ends and reaps what our children left behind (we are their subreaper),
    except the processes spare."""
    me = str(os.getpid())
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                parent = stat.read().rsplit(")", 1)[1].split()[1]
        except OSError:
            continue
        if parent == me and int(entry) not in spare:
            try:
                os.kill(int(entry), signal.SIGKILL)
            except ProcessLookupError:
                pass
    try:
        while os.waitpid(-1, os.WNOHANG)[0]:
            pass
    except ChildProcessError:
        pass


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                          timeout=bound()).stdout


def key_names(text):
    """The keys that type a text, as xdotool and wtype name them: a letter or
    digit by itself, anything else by its keysym's Unicode name."""
    return [c if c.isascii() and c.isalnum() else "U%04X" % ord(c) for c in text]


def visible_windows(title):
    """X ids of the mapped top-level windows whose _NET_WM_NAME is title (the
    name a window manager shows; WM_NAME is mangled under the C locale)."""
    from Xlib import X

    connection = x_connection()
    name, utf8 = connection.intern_atom("_NET_WM_NAME"), connection.intern_atom("UTF8_STRING")
    found = []
    for window in connection.screen().root.query_tree().children:
        try:
            if window.get_attributes().map_state != X.IsViewable:
                continue
            value = window.get_full_property(name, utf8)
        except Exception:  # the window went away meanwhile
            continue
        if value is not None and value.value.decode() == title:
            found.append(window.id)
    connection.close()
    return found


def move_pointer(x, y):
    """Moves the pointer and waits until the X server has it there.
    (xdotool's --sync waits for a move, seconds long where the pointer is
    there already.)"""
    xdotool("mousemove", str(x), str(y))
    connection = x_connection()

    def there():
        pointer = connection.screen().root.query_pointer()
        return (pointer.root_x, pointer.root_y) == (x, y)

    try:
        wait_until(there, f"the pointer at {x}, {y}")
    finally:
        connection.close()


def x_connection():
    from Xlib import display

    return display.Display()


def bind_letters(letters):
    """Gives each letter, lower and upper case, a key of its own among the
    keycodes the keyboard leaves free. xdotool then presses that key; for a
    letter without one it binds a key for a moment, and Wine, which reads
    the key later, gets whatever the key is bound to by then."""
    connection = x_connection()
    first = connection.display.info.min_keycode
    mapping = connection.get_keyboard_mapping(first, connection.display.info.max_keycode - first + 1)
    free = [first + i for i, keysyms in enumerate(mapping) if not any(keysyms)]
    def keysym(letter):  # as X names U+00E1 and U+011B: Latin-1's own, the others 0x1000000 on
        return ord(letter) if ord(letter) < 0x100 else 0x1000000 + ord(letter)

    for code, letter in zip(free, letters):
        connection.change_keyboard_mapping(code, [(keysym(letter.lower()), keysym(letter.upper()))])
    connection.sync()
    connection.close()


def x_window(window_id):
    connection = x_connection()
    return connection, connection.create_resource_object("window", window_id)


def press_close_box(window_id):
    """Sends what a window manager sends when the user presses a window's close
    box: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. (Xvfb runs
    no window manager.)"""
    from Xlib import X, protocol

    connection, window = x_window(window_id)
    message = protocol.event.ClientMessage(
        window=window, client_type=connection.intern_atom("WM_PROTOCOLS"),
        data=(32, [connection.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    connection.sync()  # close() alone may drop the unsent message
    connection.close()


def focus(window_id):
    """Gives the window the keyboard, as a window manager activates a window
    the user clicks: with a fresh FocusIn even when it had the focus already.
    (Without one, Qt leaves a window that had the X focus while a modal
    window was open inactive once the modal window has closed.)"""
    from Xlib import X

    connection, window = x_window(window_id)
    connection.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime)
    connection.set_input_focus(window, X.RevertToParent, X.CurrentTime)
    connection.sync()
    connection.close()


def screenshot(x, y, width, height):
    """The screen's pixels in the rectangle, as rows of (r, g, b), asked of
    the X server itself: no helper process to wait for, only the rectangle
    copied."""
    from Xlib import X

    connection = x_connection()
    try:
        image = connection.screen().root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    finally:
        connection.close()
    # Xvfb's 24-bit TrueColor: 32 bits a pixel, blue, green, red, pad, in
    # the server's byte order (LSB first on this hardware)
    data = image.data
    pixels = [(data[i + 2], data[i + 1], data[i]) for i in range(0, 4 * width * height, 4)]
    return [pixels[row * width:(row + 1) * width] for row in range(height)]


def read_ppm(ppm):
    """Rows of (r, g, b) from a binary PPM picture of 8-bit samples. The
    header ends at the one whitespace byte after the maximum: the pixels may
    begin with bytes that are whitespace too (a dark grey's 10, 32)."""
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", ppm)
    w, h = int(header[1]), int(header[2])
    data = ppm[header.end():]
    pixels = [tuple(data[i:i + 3]) for i in range(0, 3 * w * h, 3)]
    return [pixels[row * w:(row + 1) * w] for row in range(h)]


class ProgramRun:
    """What a run of the program offers on either platform; the run has
    `process`, the log `web_log` that the fake xdg-open writes, and close()."""

    def web_calls(self):
        """The argument lists the fake xdg-open was started with."""
        try:
            with open(self.web_log) as log:
                return [line.rstrip("\n").split("\t")[1:] for line in log]
        except FileNotFoundError:
            return []

    def wait_for_exit(self):
        try:
            return self.process.wait(bound())
        finally:
            self.close()


class Kvadrel(ProgramRun):
    """One run of the program on a desktop under a locale, optionally under a
    wrapper command (strace), with a fake xdg-open first on PATH."""

    def __init__(self, desktop, lang, wrapper=(), extra_env=None, lists=("Vstupní čísla", "Výsledek")):
        self.desktop = desktop
        self.workdir = tempfile.mkdtemp(dir=desktop.tmp.name)
        self.web_log = os.path.join(self.workdir, "xdg-open.log")
        env = {name: value for name, value in os.environ.items()
               if not name.startswith("LC_") and name not in ("LANGUAGE", "QT_QPA_PLATFORM")}
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(desktop.program_env())
        env.update(LANG=lang, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=runtime,
                   KVADREL_WEB_LOG=self.web_log, **(extra_env or {}))
        env["PATH"] = os.path.dirname(os.path.abspath(__file__)) + "/fake:" + env["PATH"]  # our xdg-open
        self.stderr = open(os.path.join(self.workdir, "stderr"), "w+")
        self.process = start([*wrapper, os.path.abspath(KVADREL)], env=env, cwd=self.workdir,
                             stderr=self.stderr)
        self.window = wait_until(lambda: self._alive() and desktop.windows("Kvadrel"), "the main window")[0]
        self.pid = desktop.window_pid(self.window)
        self.app = wait_until(self._application, "kvadrel on the accessibility bus")
        self.frame = self.find(self.app, "frame", "Kvadrel")
        self.input, self.output = (self.find(self.frame, "text", name) for name in lists)

    def _alive(self):
        if self.process.poll() is not None:
            raise AssertionError(f"kvadrel ended with status {self.process.returncode}")
        return True

    def _application(self):
        import pyatspi
        from gi.repository import Atspi

        # libatspi gives up on a call after 800 ms unless told otherwise: on
        # a busy machine the program answers later, and a case would err.
        Atspi.set_timeout(int(bound() * 1000), int(bound(60) * 1000))
        # A GTK platform theme registers a second, empty application for the
        # same process: the program's is the one with windows.
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.pid and app.childCount > 0:
                app.set_cache_mask(0)  # read every property from the program, never a stale copy
                return app
        return None

    # Reading what a screen reader reads

    def find(self, root, role, name):
        """The first descendant of root with this role and name (None: any name)."""
        def search():
            pending = [root]
            while pending:
                node = pending.pop(0)
                if node is None:
                    continue
                if node.getRoleName() == role and name in (None, node.name):
                    return node
                pending.extend(node)
            return None

        return wait_until(search, f"the {role} '{name}'")

    @staticmethod
    def text(accessible):
        return accessible.queryText().getText(0, -1)

    def lines(self, accessible):
        return self.text(accessible).split("\n")

    def inputs(self):
        return self.lines(self.input)

    def outputs(self):
        return self.lines(self.output)

    def windows(self, role, name):
        """The program's top-level windows of this role and name that are showing."""
        import pyatspi

        return [window for window in self.app
                if window is not None and window.getRoleName() == role and window.name == name
                and window.getState().contains(pyatspi.STATE_SHOWING)]

    # Acting as a person

    def focus(self, window=None):
        self.desktop.focus(window or self.window)

    def keys(self, *keys):
        self.desktop.keys(*keys)

    def click(self, accessible):
        x, y, width, height = self.desktop.screen_box(accessible)
        self.desktop.click(x + width // 2, y + height // 2)

    def button(self, name, root=None):
        return self.find(root or self.frame, "push button", name)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.stderr.close()
        reap_orphans(spare={process.pid for process in self.desktop.processes})
