// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translate.h"

#include <algorithm>
#include <cctype>

namespace vcl {

namespace {

    // Null until SetTranslator stores a function; as long as it is null, Translate gives back the
    // source text.
    TTranslator installed = nullptr;

    // "en-GB", "en_GB.UTF-8", "sr@latin": the language alone, in small letters.
    std::string languageOf(std::string_view tag)
    {
        // Without a separator, find_first_of gives npos and substr keeps the whole tag;
        // "en_GB.UTF-8" is cut at the "_" and leaves "en".
        std::string language(tag.substr(0, tag.find_first_of("-_.@")));
        std::transform(language.begin(), language.end(), language.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return language;
    }

} // namespace

void SetTranslator(TTranslator translator)
{
    installed = translator;
}

std::string Translate(std::string_view context, std::string_view text)
{
    std::string translated = installed ? installed(context, text) : std::string();
    return translated.empty() ? std::string(text) : translated;
}

std::string Arg(std::string text, std::string_view value)
{
    // One search only: a "%1" inside the inserted value stays as it is.
    const std::size_t mark = text.find("%1");
    if (mark != std::string::npos)
        text.replace(mark, 2, value);
    return text;
}

std::string ChooseLanguage(const std::vector<std::string>& preferred, const std::vector<std::string>& available)
{
    bool named = false;
    for (const std::string& tag : preferred) {
        std::string language = languageOf(tag);
        if (language.empty() || language == "c" || language == "posix")
            continue;
        named = true;
        // Slovak becomes "cs" before the lookup, and "cs" is accepted without being in
        // `available`, as the source texts need no catalogue.
        if (language == "sk")
            language = "cs";
        if (language == "cs" || std::find(available.begin(), available.end(), language) != available.end())
            return language;
    }
    // Preferred { "de" } with only "en" available gives "en"; { "C" } or an empty list gives "cs".
    return named ? "en" : "cs";
}

} // namespace vcl
