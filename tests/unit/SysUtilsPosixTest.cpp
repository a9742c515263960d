// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX half of SysUtils: the decimal separator and the long time format
// come from the process locale (which QApplication sets from the user's).
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

using namespace vcl;

TEST(GetLocaleFormatSettings, takesTheSeparatorFromTheProcessLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "cs_CZ.UTF-8"), nullptr) << "needs the cs_CZ locale (locales-all)";
    GetLocaleFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, ",");
    // Formatting must not pick the separator up from the process locale itself.
    EXPECT_EQ(FloatToStr(456.7L), "456,7");
    std::setlocale(LC_ALL, "C");
    GetLocaleFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, ".");
}

// Pashto's separator is U+066B, two bytes in UTF-8.
TEST(GetLocaleFormatSettings, takesASeparatorOfMoreThanOneByte)
{
    ASSERT_NE(std::setlocale(LC_ALL, "ps_AF.UTF-8"), nullptr) << "needs the ps_AF locale (locales-all)";
    GetLocaleFormatSettings();
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(FormatSettings.DecimalSeparator, "\u066b");
    EXPECT_EQ(FloatToStr(0.1L * 3329), "332\u066b9");
    GetLocaleFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, ".");
}

struct TimeCase {
    const char* locale;
    TDateTime time;
    const char* text;
    friend void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.locale << ' ' << c.text; }
};

class TimeToStrFormat : public testing::TestWithParam<TimeCase> { };

TEST_P(TimeToStrFormat, usesTheLocalesLongTimeFormat)
{
    ASSERT_NE(std::setlocale(LC_TIME, GetParam().locale), nullptr) << GetParam().locale;
    EXPECT_EQ(TimeToStr(GetParam().time), GetParam().text);
    std::setlocale(LC_TIME, "C");
}

constexpr TDateTime at(int hour, int minute, int second)
{
    return (hour * 3600 + minute * 60 + second) / 86400.0;
}

INSTANTIATE_TEST_SUITE_P(Locales, TimeToStrFormat,
    testing::Values(TimeCase { "cs_CZ.UTF-8", at(5, 8, 45), "05:08:45" },
        TimeCase { "en_US.UTF-8", at(17, 8, 45), "05:08:45 PM" }, TimeCase { "C", at(23, 59, 59), "23:59:59" },
        TimeCase { "cs_CZ.UTF-8", 0.0, "00:00:00" }, TimeCase { "cs_CZ.UTF-8", 1.0 + at(0, 0, 1), "00:00:01" },
        // Locales in an encoding of their own: the text is still UTF-8.
        TimeCase { "ko_KR.euckr", at(5, 8, 45), "05시 08분 45초" },
        TimeCase { "ja_JP.eucjp", at(17, 8, 45), "17時08分45秒" }));

// The clock follows a change of time zone while the program runs: to TZ here,
// as to /etc/localtime when TZ is not set.
TEST(Time, followsAChangeOfTimeZone)
{
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    auto secondsIn = [](const char* zone) {
        setenv("TZ", zone, 1);
        return std::lround(Time() * 86400);
    };
    long utc = 0, india = 0;
    do { // again if a second began between the readings
        utc = secondsIn("UTC0");
        india = secondsIn("IST-5:30");
    } while (secondsIn("UTC0") != utc);
    EXPECT_EQ((india - utc + 86400) % 86400, 5 * 3600 + 30 * 60);
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
