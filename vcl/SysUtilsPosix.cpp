// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX half of SysUtils: the process locale (which QApplication sets
// from the user's environment) and the local clock.
#include "SysUtils.h"

#include <clocale>
#include <cmath>
#include <ctime>

namespace vcl {

void GetLocaleFormatSettings()
{
    const char* point = std::localeconv()->decimal_point;
    // Multi-byte separators do not occur in glibc's locales; keep '.' if one did.
    FormatSettings.DecimalSeparator = (point && point[0] && !point[1]) ? point[0] : '.';
}

TDateTime Time()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

std::string TimeToStr(TDateTime time)
{
    const double fraction = time - std::floor(time);
    const long seconds = std::lround(fraction * 86400.0) % 86400;
    std::tm parts {};
    parts.tm_hour = static_cast<int>(seconds / 3600);
    parts.tm_min = static_cast<int>(seconds / 60 % 60);
    parts.tm_sec = static_cast<int>(seconds % 60);
    char buffer[64];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%X", &parts);
    return std::string(buffer, length);
}

} // namespace vcl
