// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows half of SysUtils: the user's locale settings (not the C
// runtime's locale) and the local clock.
#include "SysUtilsWindows.h"
#include "SysUtils.h"

#include <windows.h>

namespace vcl {

std::wstring Utf8ToUtf16(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Utf16ToUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::string narrow(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
    return narrow;
}

void GetLocaleFormatSettings()
{
    // Up to three characters and the terminating null.
    wchar_t separator[4] {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    FormatSettings.DecimalSeparator = length > 1 ? Utf16ToUtf8(std::wstring_view(separator, length - 1)) : ".";
}

TDateTime Time()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return EncodeTime(now.wHour, now.wMinute, now.wSecond);
}

std::string TimeToStr(TDateTime time)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    DecodeTime(time, hour, minute, second);
    SYSTEMTIME parts {};
    parts.wYear = 2000; // a valid date; only the time is formatted
    parts.wMonth = 1;
    parts.wDay = 1;
    parts.wHour = static_cast<WORD>(hour);
    parts.wMinute = static_cast<WORD>(minute);
    parts.wSecond = static_cast<WORD>(second);
    wchar_t buffer[64];
    const int length = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &parts, nullptr, buffer, 64);
    return length > 0 ? Utf16ToUtf8(std::wstring_view(buffer, length - 1)) : std::string();
}

} // namespace vcl
