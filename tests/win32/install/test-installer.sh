#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Kvadrel's Windows installer under Wine, in a prefix of its own: a silent
# install puts the program, its Start-menu shortcut and its entry in the
# installed-programs list in place; a silent uninstall removes all three.
# Usage: test-installer.sh BUILD-DIR win64|win32 VERSION
# The installer is made afresh from BUILD-DIR with cpack, into a temporary
# folder, so that the test always installs what was just built.
# Exits 77 (skipped) where this machine cannot run the installer.
set -euo pipefail
build=$1 arch=$2 version=$3

if [ "$arch" = win64 ]; then
    loader=/usr/lib/wine/wine64 programs="Program Files" view=64
else
    # A 32-bit Windows program runs in Wine's 32-bit loader, a 32-bit Linux
    # program itself.
    loader=/usr/lib/wine/wine programs="Program Files (x86)" view=32
fi
if [ ! -x "$loader" ]; then
    echo "SKIPPED: no $loader: Wine's $view-bit loader is not installed" \
        "(Debian package wine$view$([ $view = 32 ] && echo ':i386'))"
    exit 77
fi
if "$loader" --version >/dev/null 2>&1; [ $? -eq 126 ]; then
    echo "SKIPPED: this kernel cannot execute $loader ($view-bit Linux binaries)"
    exit 77
fi

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
export WINELOADER=$loader LANG=C.UTF-8 LC_ALL=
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
wine() { "$loader" "$@"; /usr/lib/wine/wineserver -w; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvadrel'
registry() { "$loader" reg query "$key" /reg:$view 2>/dev/null | tr -d '\r'; }
has_key() { "$loader" reg query "$key" /reg:$view >/dev/null 2>&1; }
lacks_key() { ! has_key; }
has_value() { registry | grep -qxF "    $1    REG_SZ    $2"; }

cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
setup=$work/package/kvadrel-$version-$arch-setup.exe
[ -f "$setup" ] || { echo "FAIL: cpack made no $setup"; ls "$work/package"; exit 1; }

"$loader" wineboot -i >/dev/null 2>&1
/usr/lib/wine/wineserver -w
drive=$WINEPREFIX/drive_c
folder=$drive/$programs/Kvadrel
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Kvadrel"
exe="C:\\$programs\\Kvadrel\\kvadrel.exe"

wine "$setup" /S
for file in kvadrel.exe README.txt LICENSE.txt Uninstall.exe; do
    check "installed: $programs/Kvadrel/$file" test -f "$folder/$file"
done
check "Start menu: Kvadrel.lnk" test -f "$menu/Kvadrel.lnk"
check "Start menu: the shortcut starts $exe" grep -qaF "$exe" "$menu/Kvadrel.lnk"
check "installed programs: DisplayName" has_value DisplayName Kvadrel
check "installed programs: DisplayVersion" has_value DisplayVersion "$version"
check "installed programs: Publisher" has_value Publisher "Kvadrel team"
check "installed programs: DisplayIcon" has_value DisplayIcon "$exe"
check "installed programs: UninstallString" has_value UninstallString \
    "\"C:\\$programs\\Kvadrel\\Uninstall.exe\""

# Installed again over itself, as an update would be (the installer runs the
# installed uninstaller first): one Kvadrel stays, which one uninstall removes.
wine "$setup" /S
check "installed again: kvadrel.exe in place" test -f "$folder/kvadrel.exe"
check "installed again: Start menu: Kvadrel.lnk" test -f "$menu/Kvadrel.lnk"
check "installed again: the installed-programs entry" has_value DisplayName Kvadrel

# The uninstaller copies itself to the temporary folder, starts the copy and
# returns at once: wine() waits for the copy too.
wine "C:\\$programs\\Kvadrel\\Uninstall.exe" /S
check "uninstalled: the install folder is gone" absent "$folder"
check "uninstalled: the Start-menu folder is gone" absent "$menu"
check "uninstalled: the installed-programs entry is gone" lacks_key

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
