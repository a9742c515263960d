# Sourced by scripts that need a private X display: start_xvfb WxH starts Xvfb
# on the first free display from :90 on, exports DISPLAY and adds the server's
# process id to the caller's pids array. Lock files tell which are taken; a
# server that loses a race for one exits, and the next number is tried.
start_xvfb() {
    local n pid try
    for n in $(seq 90 139); do
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "$1x24" -nolisten tcp 2>/dev/null &
        pid=$!
        for try in $(seq 100); do
            kill -0 "$pid" 2>/dev/null && ! [ -e "/tmp/.X11-unix/X$n" ] || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null && xdpyinfo -display ":$n" >/dev/null 2>&1; then
            pids+=("$pid")
            export DISPLAY=":$n"
            return 0
        fi
        kill "$pid" 2>/dev/null || true
    done
    echo "no free X display from :90 to :139" >&2
    return 1
}
