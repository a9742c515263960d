# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts that need a private X display: start_xvfb WxH starts Xvfb
# on the first free display, exports DISPLAY and adds the server's process id
# to the caller's pids array. Without a display number Xvfb takes the first
# free one and writes it to the -displayfd pipe once it accepts connections.
start_xvfb() {
    local ready number
    ready=$(mktemp -u) && mkfifo "$ready" || return 1
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$ready" 2>/dev/null &
    pids+=("$!")
    read -r -t 20 number <"$ready"
    rm -f "$ready"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$number"
}
