// The Windows half of SysUtils: the user's locale settings (not the C
// runtime's locale) and the local clock.
#include "SysUtilsWindows.h"
#include "SysUtils.h"

#include <windows.h>

#include <cmath>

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
    wchar_t separator[8] {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    // One ASCII character, as every common locale has; keep '.' otherwise.
    FormatSettings.DecimalSeparator
        = (length == 2 && separator[0] > 0 && separator[0] < 128) ? static_cast<char>(separator[0]) : '.';
}

TDateTime Time()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return (now.wHour * 3600 + now.wMinute * 60 + now.wSecond) / 86400.0;
}

std::string TimeToStr(TDateTime time)
{
    const double fraction = time - std::floor(time);
    const long seconds = std::lround(fraction * 86400.0) % 86400;
    SYSTEMTIME parts {};
    parts.wYear = 2000; // a valid date; only the time is formatted
    parts.wMonth = 1;
    parts.wDay = 1;
    parts.wHour = static_cast<WORD>(seconds / 3600);
    parts.wMinute = static_cast<WORD>(seconds / 60 % 60);
    parts.wSecond = static_cast<WORD>(seconds % 60);
    wchar_t buffer[64];
    const int length = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &parts, nullptr, buffer, 64);
    return length > 0 ? Utf16ToUtf8(std::wstring_view(buffer, length - 1)) : std::string();
}

} // namespace vcl
