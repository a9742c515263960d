// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line a Linux user tries first: --help and --version, answered
// before any display is opened.
#pragma once

namespace vcl {

// Prints the usage or the version and ends the process with status 0 when
// asked for, or one line on standard error and status 1 for an option that
// is neither Kvadrel's nor Qt's own. Returns when the program is to start.
void ReadCommandLine(int argc, char** argv);

} // namespace vcl
