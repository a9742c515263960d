# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds of one commit are the same bit for bit, wherever and whenever
# they are made. The source folder is mapped out of the debug information and
# __FILE__ (the presets' build folders lie inside it), and no code may read
# the clock of the build (__DATE__, __TIME__). Dates come from
# SOURCE_DATE_EPOCH, which the Makefile sets to the last commit's date where
# it is not given, and which each tool reads from the environment: Qt's rcc
# for the resources it stores, GNU ld for the Windows images' time stamp,
# CPack for the files in the packages.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -Wdate-time)
# AUTOGEN runs uic and moc side by side, and moc follows an #include into the
# ui_*.h header only if uic has written it already (QPlainTextEdit's header
# then adds an include to moc's output): one job at a time, always in the
# same order.
set(CMAKE_AUTOGEN_PARALLEL 1)
