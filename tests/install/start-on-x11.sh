#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts Kvadrel the way the desktop's menu does, from an installed tree: the
# command is the desktop entry's Exec line, found on PATH in ROOT/usr/bin. It
# passes when Kvadrel's window appears on a private Xvfb display and carries
# the window class the desktop entry names, by which docks and task bars tie
# the window to its menu entry and icon.
# Usage: start-on-x11.sh ROOT DESKTOP-FILE-NAME
set -euo pipefail
root=$1
entry=$root/usr/share/applications/$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

value() { sed -n "s/^$1=//p" "$entry"; }
exec_line=$(value Exec)
wm_class=$(value StartupWMClass)

# shellcheck source=scripts/xvfb.bash
source "$(dirname "$0")/../../scripts/xvfb.bash"
start_xvfb 800x600
unset WAYLAND_DISPLAY QT_QPA_PLATFORM LD_LIBRARY_PATH

# The installed program is first on PATH; the build tree is nowhere in sight.
PATH=$root/usr/bin:/usr/bin:/bin $exec_line >"$work/kvadrel.log" 2>&1 &
pids+=($!)
if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kvadrel$' | head -n1); then
    echo "no Kvadrel window appeared; its output:" >&2
    cat "$work/kvadrel.log" >&2
    exit 1
fi
class=$(xprop -id "$window" WM_CLASS)
echo "window $window: $class"
[[ $class == *"\"$wm_class\"" ]] || { echo "window class is not StartupWMClass=$wm_class" >&2; exit 1; }
kill -0 "${pids[1]}" || { echo "kvadrel exited" >&2; exit 1; }
