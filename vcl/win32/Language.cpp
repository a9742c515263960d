// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

#include "Catalogue.h"
#include "SysUtilsWindows.h"
#include "Translate.h"

#include <windows.h>

namespace vcl {

namespace {

    std::string replaceAll(std::string text, std::string_view from, std::string_view to)
    {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }

} // namespace

std::string UserLanguage()
{
    ULONG count = 0;
    ULONG size = 0;
    std::vector<std::string> preferred;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring names(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
            // One name after another, each ended by a null.
            for (const wchar_t* name = names.c_str(); *name; name += wcslen(name) + 1)
                preferred.push_back(Utf16ToUtf8(name));
        }
    }
    return ChooseLanguage(preferred, Languages());
}

std::wstring TranslateText(const wchar_t* context, const wchar_t* text)
{
    // The catalogues' lines end in LF, as the .ui files write them.
    const std::string written = Utf16ToUtf8(text);
    const bool crlf = written.find("\r\n") != std::string::npos;
    const std::string translated = Translate(Utf16ToUtf8(context), crlf ? replaceAll(written, "\r\n", "\n") : written);
    return Utf8ToUtf16(crlf ? replaceAll(translated, "\n", "\r\n") : translated);
}

} // namespace vcl
