# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Kvadrel for Windows: what goes into the install folder, a portable zip and
# an installer (CPack's ZIP and NSIS generators). Included from
# CMakeLists.txt here when building the Win32 front-end.
#
# Both packages hold the same three files at their top: kvadrel.exe,
# README.txt and LICENSE.txt. The texts get CR LF line ends, so that every
# Windows editor shows their lines.

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(KVADREL_WINDOWS_ARCH win64)
else()
    set(KVADREL_WINDOWS_ARCH win32)
endif()

# The installed Kvadrel's name. The 64-bit and the 32-bit Kvadrel can be
# installed side by side, so each has a name of its own for its folder, its
# Start-menu folder, its entry in the installed programs and its registry
# key: per-user installs put both under the same Documents folder, Start
# menu and registry view. The key has no version, so that a newer installer
# finds the older Kvadrel of its kind, per machine or per user, and removes
# it first (kvadrel.nsh). The readme names the Start-menu folder.
if(KVADREL_WINDOWS_ARCH STREQUAL win64)
    set(KVADREL_INSTALLED_NAME "Kvadrel")
else()
    set(KVADREL_INSTALLED_NAME "Kvadrel (32-bit)")
endif()
configure_file(win32/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
# kvadrel.exe itself is installed by app/win32.
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
    DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME kvadrel)
set(CPACK_PACKAGE_VENDOR "Kvadrel team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Draw, order and average ten whole numbers")
# kvadrel-1.0.0-win64.zip; the installer adds -setup (windows-cpack.cmake).
set(CPACK_PACKAGE_FILE_NAME kvadrel-${PROJECT_VERSION}-${KVADREL_WINDOWS_ARCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/win32/cpack-per-generator.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)

# The installer (KVADREL_INSTALLED_NAME above).
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${KVADREL_INSTALLED_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${KVADREL_INSTALLED_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${KVADREL_INSTALLED_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${KVADREL_INSTALLED_NAME}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
configure_file(win32/kvadrel.nsh.in kvadrel.nsh @ONLY)
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "!insertmacro KvadrelRemoveEarlierUserInstall")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro KvadrelRegisterSizeAndLocation")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro KvadrelUninstallFromOwnContext")
# The Start-menu shortcut "Kvadrel" to kvadrel.exe, which lies at the top of
# the install folder rather than in bin/, with its comment in the installer's
# language.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "  CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\Kvadrel.lnk' \
'$INSTDIR\\kvadrel.exe' '' '' 0 SW_SHOWNORMAL '' '$(KvadrelShortcutComment)'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete '$SMPROGRAMS\\$MUI_TEMP\\Kvadrel.lnk'")

# The installer speaks the user's language (languages.nsh, from po/'s
# catalogues). CPack's NSIS script has every language of NSIS and a few texts
# of its own in English: Kvadrel's copy of it has Kvadrel's languages and
# texts instead, and chooses the language as Kvadrel does (kvadrel.nsh).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(languages_nsh ${CMAKE_CURRENT_BINARY_DIR}/languages.nsh)
add_custom_command(OUTPUT ${languages_nsh}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/catalogue.py merge
        ${CMAKE_CURRENT_SOURCE_DIR}/win32/languages.nsh.in ${languages_nsh} ${PROJECT_SOURCE_DIR}/po
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/win32/languages.nsh.in ${PROJECT_SOURCE_DIR}/scripts/catalogue.py
        ${PROJECT_SOURCE_DIR}/po/LINGUAS ${PROJECT_SOURCE_DIR}/po/en.po
    COMMENT "Translating the installer's texts"
    VERBATIM)
add_custom_target(installer_texts ALL DEPENDS ${languages_nsh})
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
function(nsis_replace from to)
    string(FIND "${nsis_template}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CMake's NSIS.template.in has no \"${from}\" to replace")
    endif()
    string(REPLACE "${from}" "${to}" replaced "${nsis_template}")
    set(nsis_template "${replaced}" PARENT_SCOPE)
endfunction()
nsis_replace("  !insertmacro MUI_LANGUAGE \"English\"" "  !include /CHARSET=UTF8 '${languages_nsh}'\n;")
string(REGEX REPLACE "  !insertmacro MUI_LANGUAGE [^\n]*\n" "" nsis_template "${nsis_template}")
nsis_replace("Function .onInit\n" "Function .onInit\n  !insertmacro KvadrelChooseLanguage\n")
nsis_replace("Function un.onInit\n" "Function un.onInit\n  !insertmacro KvadrelChooseLanguage\n")
nsis_replace("\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version \
before installing the new one?\"" "\"$(KvadrelAlreadyInstalled)\"")
nsis_replace("\"Uninstall failed.\"" "\"$(KvadrelUninstallFailed)\"")
nsis_replace("$STARTMENU_FOLDER\\Uninstall.lnk" "$STARTMENU_FOLDER\\$(KvadrelUninstallShortcut).lnk")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${nsis_template}")
# CPack takes its templates from the module path first.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN kvadrel.exe)
# Add/Remove Programs shows the program's own icon, the web page and contact.
set(CPACK_NSIS_INSTALLED_ICON_NAME kvadrel.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${KVADREL_WEB_ADDRESS}")
set(CPACK_NSIS_HELP_LINK "${KVADREL_WEB_ADDRESS}")
set(CPACK_NSIS_CONTACT "dev@kvadrel.cz")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The installer and the uninstaller wear the program's icon (app/win32 draws
# it from the SVG) and Kvadrel's name at the foot of their pages (set below:
# CPack's own branding option needs a makensis built for Windows).
get_target_property(CPACK_NSIS_MUI_ICON kvadrel KVADREL_ICON)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
# A 64-bit program belongs in the 64-bit Program Files, and its installer is
# a 64-bit program too (NSIS's amd64 stub): it then writes the 64-bit
# registry view, and runs where no 32-bit Windows program can.
if(KVADREL_WINDOWS_ARCH STREQUAL win64)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(nsis_target amd64-unicode)
else()
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
    set(nsis_target x86-unicode)
endif()
# makensis must know the target before the script uses a folder constant:
# once InstallDir has used $PROGRAMFILES64, the constants keep their code for
# x86, where "64" means "the other registry view", and the amd64 stub reads
# the other view as the 32-bit one: Kvadrel went to "Program Files (x86)"
# wherever Windows has one. CPack's template writes CPACK_NSIS_DEFINES after
# InstallDir, so the target comes from makensis's command line: -X runs a
# command before the script. CPack splits that command line at spaces but
# takes "\ " as a space inside an argument; the backslash is doubled once
# more for CPackConfig.cmake.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-XTarget\\\\ ${nsis_target}")
# The installer stores no file dates, so that it is the same whenever its
# files were built; installed files get the time of installing.
set(CPACK_NSIS_DEFINES "BrandingText 'Kvadrel ${PROJECT_VERSION}'\nSetDateSave off\n!include '${CMAKE_CURRENT_BINARY_DIR}/kvadrel.nsh'")
include(CPack)

# The packages' tests, which make the packages afresh with cpack.
if(BUILD_TESTING)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/win32/install ${PROJECT_BINARY_DIR}/tests/win32/install)
endif()
