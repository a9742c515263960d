// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues of po/ built into the program as a table of texts
// (Catalogues.h, generated at build time), for the front-ends whose toolkit
// has no translator of its own: Windows and the browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The languages the program speaks: Czech, its source, and one for each
// catalogue built in.
std::vector<std::string> Languages();

// Reads `language`'s catalogue ("cs": none, the texts as written): Translate
// gives its texts from now on.
void LoadLanguage(std::string_view language);

} // namespace vcl
