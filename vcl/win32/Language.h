// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface's language on Windows: the catalogues of po/, built into the
// program as a table of texts (Catalogues.h, generated at build time). The
// windows' designs and the core's messages are looked up in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The languages the program speaks: Czech, its source, and one for each
// catalogue built in.
std::vector<std::string> Languages();

// The language of the user's preferred UI languages (Windows' own list).
std::string UserLanguage();

// Reads `language`'s catalogue ("cs": none, the texts as written). Windows
// made afterwards show its texts.
void LoadLanguage(std::string_view language);

// A design's text in the interface's language: `context` is the window's
// class. A text with CR LF line ends keeps them.
std::wstring TranslateText(const wchar_t* context, const wchar_t* text);

} // namespace vcl
