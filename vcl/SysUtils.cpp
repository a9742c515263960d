// Standard-library implementations of the conversions in SysUtils.h.
#include "SysUtils.h"

#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <ctime>

namespace vcl {

TFormatSettings FormatSettings;

void GetLocaleFormatSettings()
{
    const char* point = std::localeconv()->decimal_point;
    // Multi-byte separators do not occur in glibc's locales; keep '.' if one did.
    FormatSettings.DecimalSeparator = (point && point[0] && !point[1]) ? point[0] : '.';
}

std::string IntToStr(int value)
{
    return std::to_string(value);
}

int StrToInt(std::string_view text)
{
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw EConvertError("'" + std::string(text) + "' není platné celé číslo");
    return value;
}

std::string FloatToStr(long double value)
{
    // to_chars ignores the process locale, which Qt sets from the user's
    // environment; the separator is put in afterwards.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = FormatSettings.DecimalSeparator;
    return text;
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

namespace {
    std::uint32_t randState = 1;
}

int rand()
{
    randState = randState * 22695477u + 1u;
    return static_cast<int>((randState >> 16) & 0x7FFF);
}

void srand(std::uint32_t seed)
{
    randState = seed;
}

} // namespace vcl
