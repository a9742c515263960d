// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text conversions, time of day, exceptions and pseudo-random generator
// that the program is written against. Standard C++ only: no Qt here.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace vcl {

// The root of the program's exceptions; carries the text shown to the user.
class Exception : public std::exception {
public:
    explicit Exception(std::string message)
        : Message(std::move(message))
    {
    }
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// The exception being handled (call it in a catch block) as the program's
// own: another one says that it is unknown, with its text where it has one.
Exception CurrentException();

// A text that is not a number where a number was expected.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Locale-dependent formats. Start-up fills them from the user's locale
// (GetLocaleFormatSettings); until then they are those of the C locale.
struct TFormatSettings {
    // UTF-8, as a locale may have one of more than one byte (U+066B in
    // Pashto, up to three characters on Windows).
    std::string DecimalSeparator = ".";
};
extern TFormatSettings FormatSettings;

// Reads the decimal separator of the user's locale: the process's current
// LC_NUMERIC locale, Windows' user settings, or the browser's language.
void GetLocaleFormatSettings();

std::string IntToStr(int value);

// Decimal text with at most one sign ('+' or '-'), with surrounding blanks
// allowed. Anything else throws EConvertError naming the text.
int StrToInt(std::string_view text);

// General format: at most 15 significant digits, no trailing zeros,
// FormatSettings.DecimalSeparator as the decimal separator.
std::string FloatToStr(long double value);

// FloatToStr's digits with '.' as the point, whatever the process locale.
std::string FormatGeneral15(long double value);

// A point in time as days: the whole part counts days, the fraction is
// the elapsed part of the day.
using TDateTime = double;

// The current local time of day (whole part zero).
TDateTime Time();

// The time of day `Hour`:`Min`:`Sec` (whole part zero). Parts beyond their
// range carry over as in a count of seconds, for any ints: 24:00:00 is 1.0,
// 0:00:-1 is 23:59:59 of the day before (-1 / 86400).
TDateTime EncodeTime(int Hour, int Min, int Sec);

// The time of day of any finite TDateTime, to the nearest second; the days
// count from the floor, so -0.25 is 18:00:00. NaN and the infinities have
// none: EConvertError.
void DecodeTime(TDateTime time, int& Hour, int& Min, int& Sec);

// The time of day of `time` (as DecodeTime gives it) in the locale's long
// time format (strftime's %X, taken from the process's LC_TIME locale).
std::string TimeToStr(TDateTime time);

// The runtime library's generator: values 0 to 32767, from the same fixed
// state at every start of the program.
int rand();

// Sets the generator's state; the program never calls it (tests do).
void srand(std::uint32_t seed);

} // namespace vcl
