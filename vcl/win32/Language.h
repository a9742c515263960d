// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface's language on Windows: the user's choice, and the windows'
// designs' texts looked up in the catalogue (Catalogue.h).
#pragma once

#include "Catalogue.h"

#include <string>

namespace vcl {

// The language of the user's preferred UI languages (Windows' own list).
std::string UserLanguage();

// A design's text in the interface's language: `context` is the window's
// class. A text with CR LF line ends keeps them.
std::wstring TranslateText(const wchar_t* context, const wchar_t* text);

} // namespace vcl
