// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Catalogue.h"

#include "Catalogues.h"
#include "Translate.h"

namespace vcl {

namespace {

    // Serves translations from the built-in tables: LoadLanguage selects one through this shared
    // pointer and installs lookUp, which searches it at each call.
    const catalogues::TCatalogue* loaded = nullptr;

    std::string lookUp(std::string_view context, std::string_view text)
    {
        if (loaded) {
            for (const catalogues::TMessage& message : loaded->Messages) {
                if (message.Context == context && message.Source == text)
                    return std::string(message.Text);
            }
        }
        // Empty means no translation, also when nothing is loaded.
        return {};
    }

} // namespace

std::vector<std::string> Languages()
{
    std::vector<std::string> languages { "cs" };
    for (const catalogues::TCatalogue& catalogue : catalogues::all)
        languages.emplace_back(catalogue.Language);
    return languages;
}

void LoadLanguage(std::string_view language)
{
    // Cleared first, so a language without a table removes the translator even after another was
    // loaded.
    loaded = nullptr;
    for (const catalogues::TCatalogue& catalogue : catalogues::all) {
        if (catalogue.Language == language)
            loaded = &catalogue;
    }
    SetTranslator(loaded ? lookUp : nullptr);
}

} // namespace vcl
