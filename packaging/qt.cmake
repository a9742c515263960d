# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Kvadrel on the Linux desktop: the desktop entry, the AppStream metainfo and
# the icon in the hicolor theme, all named by the application id; the manual
# page and the Debian documentation files; and the Debian package (CPack).
# Included from CMakeLists.txt here when building the Qt front-end.

set(KVADREL_SCREENSHOT_URL "${KVADREL_WEB_ADDRESS}screenshots/"
    CACHE STRING "Web address of the folder with docs/screenshots/ in it")

# Both are written in Czech; each text of po/'s catalogues goes in beside it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(translated)
foreach(file desktop metainfo.xml)
    configure_file(kvadrel.${file}.in in/kvadrel.${file}.in @ONLY)
    add_custom_command(OUTPUT ${KVADREL_APP_ID}.${file}
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/catalogue.py merge
            ${CMAKE_CURRENT_BINARY_DIR}/in/kvadrel.${file}.in ${KVADREL_APP_ID}.${file} ${PROJECT_SOURCE_DIR}/po
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/in/kvadrel.${file}.in ${PROJECT_SOURCE_DIR}/scripts/catalogue.py
            ${PROJECT_SOURCE_DIR}/po/LINGUAS ${PROJECT_SOURCE_DIR}/po/en.po
        COMMENT "Translating ${KVADREL_APP_ID}.${file}"
        VERBATIM)
    list(APPEND translated ${CMAKE_CURRENT_BINARY_DIR}/${KVADREL_APP_ID}.${file})
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KVADREL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KVADREL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The SVG is the one source of the icon; every PNG size is drawn from it at
# build time, so no size can fall behind a change to the drawing.
set(icon ${PROJECT_SOURCE_DIR}/resources/kvadrel.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(pngs)
foreach(size 16 24 32 48 64 128 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${KVADREL_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon}
        DEPENDS ${icon}
        COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${KVADREL_APP_ID}.svg)

# Kvadrel links no library of its own: no run-time search path in the
# installed binary (qt_standard_project_setup() sets $ORIGIN/../lib).
# Debian wants the manual page and the changelog compressed, without a time
# stamp in the gzip header.
configure_file(changelog.in changelog @ONLY)
configure_file(kvadrel.1.in kvadrel.1 @ONLY)
set(gzipped)
foreach(source ${CMAKE_CURRENT_BINARY_DIR}/kvadrel.1 ${CMAKE_CURRENT_BINARY_DIR}/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${name}.gz
        COMMAND gzip -9 -n -c ${source} > ${name}.gz
        DEPENDS ${source})
    list(APPEND gzipped ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kvadrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_custom_target(kvadrel_desktop_files ALL DEPENDS ${pngs} ${gzipped} ${translated})

# The Debian package: kvadrel_VERSION_ARCH.deb. The libraries it needs come
# from the binary (dpkg-shlibdeps); Qt's X11 platform plugin is only a
# recommendation of Qt's GUI library, so it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvadrel)
set(CPACK_PACKAGE_VENDOR "Kvadrel team")
set(CPACK_PACKAGE_CONTACT "Kvadrel team <dev@kvadrel.cz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw, order and average ten whole numbers")
set(CPACK_PACKAGE_DESCRIPTION
    "Kvadrel is a small desktop program with a Czech and an English interface\n"
    "for trying simple commands on ten whole numbers from 0 to 999: draw them,\n"
    "order them up or down, average them, show their maximum in large type and\n"
    "recolour the lists. It runs on X11 and Wayland.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KVADREL_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The fonts the windows are drawn with, Qt's Wayland platform plugin,
# xdg-open for the web page command, and Qt's own texts (a text field's
# context menu) in Czech.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation, fonts-comic-neue, fonts-dejavu-core, qt6-wayland, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
