// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX half of SysUtils: the process locale (which QApplication sets
// from the user's environment) and the local clock.
#include "SysUtils.h"

#include <clocale>
#include <cstdint>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <type_traits>

namespace vcl {

namespace {

    // UTF-8 from wide text, which glibc keeps as UCS-4 whatever the locale's
    // own encoding.
    std::string toUtf8(std::wstring_view wide)
    {
        std::string text;
        for (const wchar_t character : wide) {
            const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(character));
            if (code < 0x80) {
                text += static_cast<char>(code);
                continue;
            }
            constexpr std::uint32_t lead[] = { 0, 0xC0, 0xE0, 0xF0 };
            const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
            text += static_cast<char>(lead[tail] | (code >> (6 * tail)));
            for (int shift = 6 * (tail - 1); shift >= 0; shift -= 6)
                text += static_cast<char>(0x80u | ((code >> shift) & 0x3Fu));
        }
        return text;
    }

} // namespace

void GetLocaleFormatSettings()
{
    // In the locale's own encoding: UTF-8 in a UTF-8 locale, where it may
    // take more than one byte (ps_AF has U+066B).
    const char* point = std::localeconv()->decimal_point;
    FormatSettings.DecimalSeparator = (point && point[0]) ? point : ".";
}

TDateTime Time()
{
    // localtime_r keeps the time zone it read first; tzset reads it again
    // when TZ or the system's zone (/etc/localtime) has changed.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return EncodeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

std::string TimeToStr(TDateTime time)
{
    std::tm parts {};
    DecodeTime(time, parts.tm_hour, parts.tm_min, parts.tm_sec);
    // The wide format: strftime's bytes are in the locale's own encoding
    // (EUC-KR under ko_KR.euckr), and the program's texts are UTF-8.
    wchar_t buffer[64];
    const std::size_t length = std::wcsftime(buffer, std::size(buffer), L"%X", &parts);
    return toUtf8({ buffer, length });
}

} // namespace vcl
