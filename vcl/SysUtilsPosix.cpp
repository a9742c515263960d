// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX half of SysUtils: the process locale (which QApplication sets
// from the user's environment) and the local clock.
#include "SysUtils.h"

#include <clocale>
#include <ctime>

namespace vcl {

void GetLocaleFormatSettings()
{
    // In the locale's own encoding: UTF-8 in a UTF-8 locale, where it may
    // take more than one byte (ps_AF has U+066B).
    const char* point = std::localeconv()->decimal_point;
    FormatSettings.DecimalSeparator = (point && point[0]) ? point : ".";
}

TDateTime Time()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return EncodeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

std::string TimeToStr(TDateTime time)
{
    std::tm parts {};
    DecodeTime(time, parts.tm_hour, parts.tm_min, parts.tm_sec);
    char buffer[64];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%X", &parts);
    return std::string(buffer, length);
}

} // namespace vcl
