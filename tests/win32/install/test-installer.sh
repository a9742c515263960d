#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Kvadrel's Windows installers under Wine, in a prefix of their own, silently
# (/S), as an administrator installs:
#     test-installer.sh BUILD-DIR win64|win32 VERSION
# a silent install puts the program, its Start-menu shortcut and its entry in
# the installed-programs list (with its size and folder) in place; installed
# again, as an update, one Kvadrel stays; an update also finds and removes an
# earlier Kvadrel installed for the current user only; a silent uninstall
# removes everything; the installer's language follows Windows's.
#     test-installer.sh --side-by-side WIN64-BUILD-DIR WIN32-BUILD-DIR VERSION
# the 64-bit and the 32-bit Kvadrel installed on one Windows: uninstalling
# either leaves the other whole.
# Each installer is made afresh from its build folder with cpack, into a
# temporary folder, so that the test always installs what was just built.
# Exits 77 (skipped) where this machine cannot run an installer it needs.
set -euo pipefail
declare -A build loader programs view name
if [ "$1" = --side-by-side ]; then
    build[win64]=$2 build[win32]=$3 version=$4 arches=(win64 win32)
else
    build[$2]=$1 version=$3 arches=("$2")
fi

loader[win64]=/usr/lib/wine/wine64 programs[win64]="Program Files" view[win64]=64 name[win64]=Kvadrel
# A 32-bit Windows program runs in Wine's 32-bit loader, a 32-bit Linux
# program itself. Its folder, Start-menu folder and entry have a name of
# their own, so that it can stand beside the 64-bit Kvadrel.
loader[win32]=/usr/lib/wine/wine programs[win32]="Program Files (x86)" view[win32]=32
name[win32]="Kvadrel (32-bit)"
for arch in "${arches[@]}"; do
    bits=${view[$arch]}
    if [ ! -x "${loader[$arch]}" ]; then
        echo "SKIPPED: no ${loader[$arch]}: Wine's $bits-bit loader is not installed" \
            "(Debian package wine$bits$([ "$bits" = 32 ] && echo ':i386'))"
        exit 77
    fi
done
# The 32-bit loader is a 32-bit Linux program: wine-run finds out whether it
# runs here (registering the emulator where the kernel runs none) and what it
# needs under the emulator.
if [ -n "${build[win32]:-}" ]; then
    status=0
    environment=$("$(dirname "$0")/../wine-run" x86 "${build[win32]}/wine-template" --environment) || status=$?
    [ "$status" -eq 0 ] || { echo "$environment"; exit "$status"; }
    [ -z "$environment" ] || export "${environment?}"
fi

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
export WINELOADER=${loader[${arches[0]}]} LANG=C.UTF-8 LC_ALL=
unset DISPLAY WAYLAND_DISPLAY # a silent install shows no window
cleanup() {
    if [ -d "$WINEPREFIX" ]; then /usr/lib/wine/wineserver -k 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
check() { # check DESCRIPTION COMMAND...
    if "${@:2}"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
absent() { [ ! -e "$1" ]; }
# Wine runs the installer and its uninstaller in the background of the
# wineserver; -w waits until every process of the prefix has ended and the
# registry is written.
wine() { "${loader[$arch]}" "$@"; /usr/lib/wine/wineserver -w; }
# The registry's view of this kind of Kvadrel, read and written by Wine's
# native reg.exe (an emulated 32-bit one takes seconds to start).
reg() { /usr/lib/wine/wine64 reg "$@" /reg:"${view[$arch]}"; }
uninstall_key() { echo "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${name[$arch]}"; }
registry() { # registry ROOT: the entry's values, one a line
    reg query "$(uninstall_key "$1")" 2>/dev/null | tr -d '\r'
}
has_key() { reg query "$(uninstall_key "$1")" >/dev/null 2>&1; }
lacks_key() { ! has_key "$1"; }
has_value() { registry HKLM | grep -qxF "    $1    REG_SZ    $2"; }
# The entry's size in KiB: at least each file's whole KiB, at most the total
# rounded up.
size_fits() {
    local size least most
    size=$(registry HKLM | sed -n 's/^    EstimatedSize    REG_DWORD    //p')
    least=$(find "$folder" -type f -printf '%s\n' | awk '{ s += int($1 / 1024) } END { print s }')
    most=$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print int((s + 1023) / 1024) }')
    [ -n "$size" ] && [ "$((size))" -ge "$least" ] && [ "$((size))" -le "$most" ]
}

"$WINELOADER" wineboot -i >/dev/null 2>&1
/usr/lib/wine/wineserver -w
drive=$WINEPREFIX/drive_c
menus="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
declare -A setup
for arch in "${arches[@]}"; do
    cpack -G NSIS --config "${build[$arch]}/CPackConfig.cmake" -B "$work/$arch" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; exit 1; }
    setup[$arch]=$work/$arch/kvadrel-$version-$arch-setup.exe
    [ -f "${setup[$arch]}" ] || { echo "FAIL: cpack made no ${setup[$arch]}"; ls "$work/$arch"; exit 1; }
done

use() { # use win64|win32: the kind the checks below look at
    arch=$1
    folder=$drive/${programs[$arch]}/${name[$arch]}
    menu=$menus/${name[$arch]}
    exe="C:\\${programs[$arch]}\\${name[$arch]}\\kvadrel.exe"
}
installed() { # installed WHEN: this kind of Kvadrel is whole
    local file
    for file in kvadrel.exe README.txt LICENSE.txt Uninstall.exe; do
        check "$1: ${programs[$arch]}/${name[$arch]}/$file" test -f "$folder/$file"
    done
    check "$1: Start menu: ${name[$arch]}/Kvadrel.lnk starts $exe" grep -qaF "$exe" "$menu/Kvadrel.lnk"
    check "$1: Start menu: ${name[$arch]}/Uninstall.lnk" test -f "$menu/Uninstall.lnk"
    check "$1: installed programs: DisplayName" has_value DisplayName "${name[$arch]}"
    check "$1: installed programs: DisplayVersion" has_value DisplayVersion "$version"
    check "$1: installed programs: Publisher" has_value Publisher "Kvadrel team"
    check "$1: installed programs: DisplayIcon" has_value DisplayIcon "$exe"
    check "$1: installed programs: UninstallString" has_value UninstallString \
        "\"C:\\${programs[$arch]}\\${name[$arch]}\\Uninstall.exe\""
    check "$1: installed programs: InstallLocation" has_value InstallLocation \
        "C:\\${programs[$arch]}\\${name[$arch]}"
    check "$1: installed programs: EstimatedSize, the files' KiB" size_fits
}
removed() { # removed WHEN: nothing of this kind of Kvadrel is left
    check "$1: the install folder is gone" absent "$folder"
    check "$1: the Start-menu folder is gone" absent "$menu"
    check "$1: the installed-programs entry is gone" lacks_key HKLM
}
# The uninstaller copies itself to the temporary folder, starts the copy and
# returns at once: wine() waits for the copy too.
uninstall() { wine "C:\\${programs[$arch]}\\${name[$arch]}\\Uninstall.exe" /S; }

if [ ${#arches[@]} -eq 2 ]; then
    use win64 && wine "${setup[win64]}" /S
    use win32 && wine "${setup[win32]}" /S
    use win64 && installed "both installed, 64-bit"
    use win32 && installed "both installed, 32-bit"
    uninstall && removed "32-bit uninstalled"
    use win64 && installed "32-bit uninstalled, 64-bit stays"
    use win32 && wine "${setup[win32]}" /S
    use win64 && uninstall && removed "64-bit uninstalled"
    use win32 && installed "64-bit uninstalled, 32-bit stays"
    uninstall && removed "both uninstalled"
    [ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
    exit 0
fi

use "${arches[0]}"
check "the installer's flags for the loader" \
    /usr/bin/python3 "$(dirname "$0")/../../install/check-hardening.py" "${setup[$arch]}"
wine "${setup[$arch]}" /S
installed installed

# Installed again over itself, as an update would be (the installer runs the
# installed uninstaller first): one Kvadrel stays, which one uninstall removes.
wine "${setup[$arch]}" /S
installed "installed again"
uninstall
removed uninstalled

# The installer speaks Czech to a Czech or Slovak Windows and English to any
# other, as Kvadrel does: its Start-menu shortcut to the uninstaller says so.
# The uninstaller, in English here, removes it under the installer's name.
for case in cs_CZ:Odinstalovat sk_SK:Odinstalovat de_DE:Uninstall; do
    LANG=${case%:*}.UTF-8 wine "${setup[$arch]}" /S
    check "installed in ${case%:*}: Start menu: ${name[$arch]}/${case#*:}.lnk" test -f "$menu/${case#*:}.lnk"
    uninstall
    removed "uninstalled in English after installing in ${case%:*}"
done

# An earlier Kvadrel installed for the current user only (what the installer
# does for a user who is no administrator, which a Wine user always is):
# installed into a folder of its own, then its entry, settings and shortcuts
# moved to the user's part of the registry and Start menu.
wine "${setup[$arch]}" /S "/D=C:\\Per user\\${name[$arch]}"
user_menu=$(find "$drive/users" -path '*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs' -print -quit)
settings="Software\\Kvadrel team\\${name[$arch]}"
for key in "$(uninstall_key HKLM)" "HKLM\\$settings"; do
    reg copy "$key" "HKCU${key#HKLM}" /s /f >/dev/null
    reg delete "$key" /f >/dev/null
done
mv "$menus/${name[$arch]}" "$user_menu/"
/usr/lib/wine/wineserver -w
check "per-user install: its entry is the user's" has_key HKCU
wine "${setup[$arch]}" /S
check "updated over a per-user install: the per-user folder is gone" absent "$drive/Per user/${name[$arch]}"
check "updated over a per-user install: its Start-menu folder is gone" absent "$user_menu/${name[$arch]}"
check "updated over a per-user install: its entry is gone" lacks_key HKCU
installed "updated over a per-user install"
uninstall
removed "uninstalled after the update"

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
