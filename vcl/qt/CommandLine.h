// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line a Linux user tries first: --help and --version, answered
// before any display is opened, and Qt's own options.
#pragma once

namespace vcl {

// Prints the usage or the version and ends the process with status 0 when
// asked for (status 1 when it cannot be written), or one line on standard
// error and status 1 for an option that is neither Kvadrel's nor Qt's own
// and for an argument that is no option. Returns when the program is to
// start, with argc and argv as QApplication is to read them: Qt's options
// given as -name=value (or --name=value) split into -name value, the only
// form Qt reads.
void ReadCommandLine(int& argc, char**& argv);

} // namespace vcl
