// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser half of SysUtils: the locale is the browser's language (the
// default of Intl), the clock the browser's local time. Under Node, the
// default locale follows LANG.
#include "SysUtils.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <cstdio>

// The local time of day in seconds, in one call: the clock asks ten times a
// second.
EM_JS(int, kvadrelSecondsOfDay, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
});

namespace vcl {

using emscripten::val;

namespace {

    // The browser's language; under Node, which has no navigator, Intl's
    // default (from LANG).
    val language()
    {
        const val navigator = val::global("navigator");
        return navigator.isUndefined() ? val::undefined() : navigator["language"];
    }

} // namespace

// The C library here knows only the C locale, so printf's point is always
// '.'; its %Lg gives the digits to_chars gives elsewhere.
std::string FormatGeneral15(long double value)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

void GetLocaleFormatSettings()
{
    const val parts = val::global("Intl")["NumberFormat"].new_(language()).call<val>("formatToParts", 1.5);
    const int count = parts["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        if (parts[i]["type"].as<std::string>() == "decimal") {
            FormatSettings.DecimalSeparator = parts[i]["value"].as<std::string>();
            return;
        }
    }
    FormatSettings.DecimalSeparator = ".";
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
    // Made once: the clock asks ten times a second.
    static const val format = [] {
        val options = val::object();
        options.set("timeStyle", std::string("medium")); // the long time format, without a time zone
        return val::global("Intl")["DateTimeFormat"].new_(language(), options);
    }();
    return format.call<std::string>("format", val::global("Date").new_(2000, 0, 1, hour, minute, second));
}

} // namespace vcl
