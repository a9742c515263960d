// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser half of SysUtils: the locale is the browser's language (the
// default of Intl), the clock the browser's local time. Under Node, the
// default locale follows LANG.
#include "SysUtilsWeb.h"

#include "SysUtils.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

// Plain JavaScript (EM_JS), no embind: the page runs less script at start.
// Under Node, which has no navigator, an undefined language lets Intl take
// its default.
// clang-format reads the bodies as C++, so no arrow functions (=> would
// part).

// The local time of day in seconds, in one call: the clock asks ten times a
// second.
EM_JS(int, kvadrelSecondsOfDay, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
});

// The browser's language where Intl takes it, else undefined: Intl's own
// default. WebKitGTK reports "C" under LANG=C.UTF-8, which every Intl
// constructor refuses. Every Intl call of the program takes its language
// from here.
EM_JS(char*, kvadrelLanguage, (), {
    const language = typeof navigator == "undefined" ? undefined : navigator.language;
    try {
        return allocateUTF8(Intl.getCanonicalLocales(language)[0] || "");
    } catch (error) {
        return allocateUTF8("");
    }
});

// The decimal separator, copied to the heap (malloc's) for the caller to free.
EM_JS(char*, kvadrelDecimalSeparator, (const char* tag), {
    const language = UTF8ToString(tag) || undefined;
    const decimal
        = new Intl.NumberFormat(language).formatToParts(1.5).find(function(part) { return part.type == "decimal"; });
    return allocateUTF8(decimal ? decimal.value : ".");
});

// The long time format, without a time zone. The format is made once, on
// the module: the clock asks ten times a second.
EM_JS(char*, kvadrelFormatTime, (const char* tag, int hour, int minute, int second), {
    if (!Module.kvadrelTimeFormat) {
        const language = UTF8ToString(tag) || undefined;
        Module.kvadrelTimeFormat = new Intl.DateTimeFormat(language, { timeStyle : "medium" });
    }
    return allocateUTF8(Module.kvadrelTimeFormat.format(new Date(2000, 0, 1, hour, minute, second)));
});

namespace vcl {

std::string AdoptUtf8(char* text)
{
    if (!text)
        throw std::bad_alloc();
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return std::string(text);
}

// The C library here knows only the C locale, so printf's point is always
// '.'; its %Lg gives the digits to_chars gives elsewhere.
std::string FormatGeneral15(long double value)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

namespace {

    // Asked once: the language does not change while the page runs.
    const std::string& language()
    {
        static const std::string tag = AdoptUtf8(kvadrelLanguage());
        return tag;
    }

} // namespace

void GetLocaleFormatSettings()
{
    FormatSettings.DecimalSeparator = AdoptUtf8(kvadrelDecimalSeparator(language().c_str()));
}

TDateTime Time()
{
    const int seconds = kvadrelSecondsOfDay();
    return EncodeTime(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string TimeToStr(TDateTime time)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    DecodeTime(time, hour, minute, second);
    return AdoptUtf8(kvadrelFormatTime(language().c_str(), hour, minute, second));
}

} // namespace vcl
