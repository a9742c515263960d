// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions and the generator of SysUtils.h, the same on every platform.
// The locale and the clock are read in SysUtilsPosix.cpp or SysUtilsWindows.cpp.
#include "SysUtils.h"

#include "Translate.h"

#include <charconv>
#include <cmath>

namespace vcl {

TFormatSettings FormatSettings;

Exception CurrentException()
{
    try {
        throw;
    } catch (const Exception& exception) {
        return exception;
    } catch (const std::exception& exception) {
        return Exception(Arg(Translate("Messages", "Neznámá chyba (%1)"), exception.what()));
    } catch (...) {
        return Exception(Translate("Messages", "Neznámá chyba"));
    }
}

std::string IntToStr(int value)
{
    return std::to_string(value);
}

int StrToInt(std::string_view text)
{
    const auto notANumber
        = [text] { return EConvertError(Arg(Translate("Messages", "'%1' není platné celé číslo"), text)); };
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    // One sign at most: from_chars reads a '-' but no '+', so a '+' is taken
    // here, and a '-' after it is a second sign.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            throw notANumber();
    }

    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw notANumber();
    return value;
}

// The browser's C++ library has no floating to_chars; SysUtilsWeb.cpp
// gives the same digits.
#ifndef __EMSCRIPTEN__
std::string FormatGeneral15(long double value)
{
    // to_chars ignores the process locale, which Qt sets from the user's
    // environment.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}
#endif

std::string FloatToStr(long double value)
{
    std::string text = FormatGeneral15(value);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, FormatSettings.DecimalSeparator);
    return text;
}

TDateTime EncodeTime(int Hour, int Min, int Sec)
{
    // In 64 bits, where no int's hours can overflow.
    const std::int64_t seconds = std::int64_t { Hour } * 3600 + std::int64_t { Min } * 60 + Sec;
    return static_cast<double>(seconds) / 86400.0;
}

void DecodeTime(TDateTime time, int& Hour, int& Min, int& Sec)
{
    if (!std::isfinite(time))
        throw EConvertError(Arg(Translate("Messages", "'%1' není platný čas"), FormatGeneral15(time)));
    // In [0, 1] for any finite time: exactly 1 only for a negative time just
    // short of midnight, which the remainder below turns into 0.
    const double fraction = time - std::floor(time);
    const long seconds = std::lround(fraction * 86400.0) % 86400;
    Hour = static_cast<int>(seconds / 3600);
    Min = static_cast<int>(seconds / 60 % 60);
    Sec = static_cast<int>(seconds % 60);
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
