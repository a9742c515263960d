// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface's language. Every text is written in Czech, the source
// language; the catalogues in po/ translate it, and each front-end reads
// them through its own toolkit's mechanism. The core asks for its texts
// here. Standard C++ only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// Looks up the text of `context` in the chosen language's catalogue; an
// empty answer means the source text.
using TTranslator = std::string (*)(std::string_view context, std::string_view text);

// The front-end's lookup, set once at start-up; none leaves every text Czech.
void SetTranslator(TTranslator translator);

// `text` in the interface's language.
std::string Translate(std::string_view context, std::string_view text);

// `text` with its first %1 replaced by `value`, as Qt's QString::arg does.
std::string Arg(std::string text, std::string_view value);

// The language of the interface: the first of the user's preferred
// languages (as BCP 47 tags or POSIX locale names, most preferred first)
// that has a catalogue, Slovak counting as Czech. When none has one,
// English for a user who named a language, Czech (the source) for one who
// named none or only C/POSIX. Gives the language's code: "cs", "en", ...
std::string ChooseLanguage(const std::vector<std::string>& preferred, const std::vector<std::string>& available);

} // namespace vcl
