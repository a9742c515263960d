// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SysUtils.h"
#include "Graphics.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <tuple>

using namespace vcl;

// Checks the conversions between text, numbers and times, and also the clock, the random generator
// and the message shown for a caught exception. Cases sit in tables, and the parameter structs
// print themselves through PrintTo so that a failure names its case. The separator in
// FormatSettings and the generator's state outlive a single test, so a test that depends on one
// sets it first, and the separator is reset afterwards. Times are fractions of a day, which is why
// the expected values are seconds divided by 86400.
struct StrToIntCase {
    const char* text;
    int value;
    friend void PrintTo(const StrToIntCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class StrToIntValid : public testing::TestWithParam<StrToIntCase> { };

TEST_P(StrToIntValid, readsDecimalText)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Both ends of the int range must be accepted, while 2147483648, one past the top, is among the
// invalid texts. The lowest value is written as -2147483647 - 1 because the minus is applied after
// the literal, and 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntValid,
    testing::Values(StrToIntCase { "0", 0 }, StrToIntCase { "999", 999 }, StrToIntCase { "  42 ", 42 },
        StrToIntCase { "+7", 7 }, StrToIntCase { "-15", -15 }, StrToIntCase { "2147483647", 2147483647 },
        StrToIntCase { "-2147483648", -2147483647 - 1 }, StrToIntCase { "+0", 0 }, StrToIntCase { "-0", 0 }));

class StrToIntInvalid : public testing::TestWithParam<const char*> { };

TEST_P(StrToIntInvalid, throwsConvertErrorNamingTheText)
{
    const std::string text = GetParam();
    try {
        StrToInt(text);
        // FAIL returns from the test without throwing, so the handler below sees only what
        // StrToInt threw. An exception of another type passes the handler and fails the test too.
        FAIL() << "no exception for '" << text << "'";
    } catch (const EConvertError& error) {
        EXPECT_NE(error.Message.find("'" + text + "'"), std::string::npos) << error.Message;
    }
}

// A number takes one sign at most, whichever comes first.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntInvalid,
    testing::Values("", " ", "abc", "12a", "1.5", "0x10", "2147483648", "--1", "+-1", "+-0", " +-5 ", "-+5", "++1", "+",
        "-", "+ 1", "- 1"));

TEST(IntToStr, writesPlainDecimal)
{
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(999), "999");
    EXPECT_EQ(IntToStr(-3), "-3");
}

struct FloatCase {
    long double value;
    const char* separator;
    const char* text;
    friend void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.text; }
};

class FloatToStrFormat : public testing::TestWithParam<FloatCase> { };

TEST_P(FloatToStrFormat, generalFormatWithTheLocalesSeparator)
{
    FormatSettings.DecimalSeparator = GetParam().separator;
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
    // Back to the defaults, so that a later test does not inherit this case's separator.
    FormatSettings = TFormatSettings();
}

// The results have at most 15 significant digits and no trailing zeros: 1/3 stops after fifteen
// threes, 666.666... rounds up in its last digit, and 456.0 loses its point. The separator is a
// string, so it may be longer than one byte.
INSTANTIATE_TEST_SUITE_P(Values, FloatToStrFormat,
    testing::Values(FloatCase { 0.1L * 4567.0, ".", "456.7" }, FloatCase { 0.1L * 4567.0, ",", "456,7" },
        FloatCase { 0.1L * 4560.0, ",", "456" }, FloatCase { 0.0L, ",", "0" }, FloatCase { 0.1L * 9990.0, ".", "999" },
        FloatCase { 1.0L / 3.0L, ".", "0.333333333333333" }, FloatCase { 0.1L * 3329.0, "\u066b", "332\u066b9" },
        FloatCase { 0.1L * 3329.0, "::", "332::9" }, FloatCase { 2.0L / 3.0L * 1000.0, ".", "666.666666666667" }));

TEST(Time, isATimeOfDay)
{
    const TDateTime now = Time();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 1.0);
}

TEST(DecodeTime, givesTheTimeOfDayToTheNearestSecond)
{
    struct Case {
        TDateTime time;
        int hour, minute, second;
    };
    // The day is split off by rounding down, so the fraction is never negative: -0.25 is day -1
    // plus 0.75, which is 18:00:00. In the same way 5:08:45 before day -1 leaves 86400 - 18525 =
    // 67875 seconds, or 18:51:15. A fraction that rounds to 86400 seconds must wrap to 0:00:00 and
    // not give hour 24.
    const Case cases[] = {
        { (17 * 3600 + 8 * 60 + 45) / 86400.0, 17, 8, 45 },
        { 3.0 + (5 * 3600 + 8 * 60 + 45) / 86400.0, 5, 8, 45 }, // the days do not count
        { 86399.6 / 86400.0, 0, 0, 0 }, // rounds up to midnight
        { 0.0, 0, 0, 0 },
        // Before day 0 the days count from the floor too.
        { -0.25, 18, 0, 0 },
        { -1.0 - (5 * 3600 + 8 * 60 + 45) / 86400.0, 18, 51, 15 },
        { -1e-20, 0, 0, 0 }, // just before midnight, rounded to it
        // Far from day 0 a double holds fewer seconds, and from 2^52 days on
        // no fraction at all.
        { 1e9 + 0.5, 12, 0, 0 },
        { 1e300, 0, 0, 0 },
        { std::numeric_limits<double>::max(), 0, 0, 0 },
        { std::numeric_limits<double>::lowest(), 0, 0, 0 },
        { std::numeric_limits<double>::denorm_min(), 0, 0, 0 },
    };
    for (const Case& c : cases) {
        // No valid part is -1, so a part that DecodeTime left unset shows up in the comparison.
        int hour = -1, minute = -1, second = -1;
        DecodeTime(c.time, hour, minute, second);
        EXPECT_EQ(std::tie(hour, minute, second), std::tie(c.hour, c.minute, c.second)) << c.time;
    }
}

// No time of day: the clock would show it as any other text it is given.
TEST(DecodeTime, refusesNaNAndTheInfinities)
{
    const struct {
        TDateTime time;
        const char* message;
    } cases[] = {
        { std::numeric_limits<double>::quiet_NaN(), "'nan' není platný čas" },
        { std::numeric_limits<double>::infinity(), "'inf' není platný čas" },
        { -std::numeric_limits<double>::infinity(), "'-inf' není platný čas" },
    };
    for (const auto& [time, message] : cases) {
        int hour = -1, minute = -1, second = -1;
        try {
            DecodeTime(time, hour, minute, second);
            // Unlike FAIL, this records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << message;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, message);
        }
        // A refused time must leave all three outputs as they were.
        EXPECT_EQ(std::tie(hour, minute, second), std::make_tuple(-1, -1, -1)) << message;
        EXPECT_THROW(TimeToStr(time), EConvertError) << message;
    }
}

// Any ints: the parts carry over as in one count of seconds, without
// overflow, and DecodeTime gives back that count's time of day.
TEST(EncodeTime, countsSecondsWithoutOverflow)
{
    // With all three parts at most, the count is 2147483647 * 3661 = 7861937631667 seconds, far
    // beyond an int, so the sum needs a wider type. That is 90994648 whole days and 44467 seconds,
    // which DecodeTime gives back as 12:21:07.
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const struct {
        int hour, minute, second;
        TDateTime time;
        int timeOfDay[3];
    } cases[] = {
        { 23, 59, 59, 86399 / 86400.0, { 23, 59, 59 } },
        { 0, 0, 0, 0.0, { 0, 0, 0 } },
        { 24, 0, 0, 1.0, { 0, 0, 0 } },
        { 0, 0, -1, -1 / 86400.0, { 23, 59, 59 } },
        { 1, 61, 61, (3600 + 3660 + 61) / 86400.0, { 2, 2, 1 } },
        { most, most, most, 7861937631667.0 / 86400.0, { 12, 21, 7 } },
        { least, least, least, -7861937635328.0 / 86400.0, { 10, 37, 52 } },
        { most, 0, 0, 7730941129200.0 / 86400.0, { 7, 0, 0 } },
    };
    for (const auto& c : cases) {
        const TDateTime time = EncodeTime(c.hour, c.minute, c.second);
        // Exact equality works because a double holds each of these counts exactly and divides it
        // once. Adding separately rounded fractions for hours, minutes and seconds could differ in
        // the last bit.
        EXPECT_EQ(time, c.time) << c.hour << ':' << c.minute << ':' << c.second;
        int hour = -1, minute = -1, second = -1;
        DecodeTime(time, hour, minute, second);
        EXPECT_EQ(std::tie(hour, minute, second), std::tie(c.timeOfDay[0], c.timeOfDay[1], c.timeOfDay[2]))
            << c.hour << ':' << c.minute << ':' << c.second;
    }
}

TEST(Rand, startsFromTheFixedStateAndStaysInRange)
{
    vcl::srand(1);
    // state = 1 * 22695477 + 1 = 22695478; 22695478 >> 16 = 346
    EXPECT_EQ(vcl::rand(), 346);
    // The fixed seed makes this loop see the same numbers on every run, and ASSERT stops it at the
    // first one out of range.
    for (int i = 0; i < 100000; ++i) {
        const int r = vcl::rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

// What a handler may throw, as the program shows it: its own exceptions as
// they are, anything else as unknown, never an empty message.
TEST(CurrentException, showsTheProgramsOwnAndCallsTheRestUnknown)
{
    // CurrentException takes no argument and reads the exception being handled, so it has to be
    // called inside the handler. The auto parameter keeps the thrown type, and the auto return
    // type copies Message out before the handler ends.
    const auto shown = [](auto thrown) {
        try {
            throw thrown;
        } catch (...) {
            return CurrentException().Message;
        }
    };
    EXPECT_EQ(shown(EConvertError("'x' není platné celé číslo")), "'x' není platné celé číslo");
    EXPECT_EQ(shown(std::runtime_error("boom")), "Neznámá chyba (boom)");
    // An int carries no text of its own, so the message has no part in parentheses.
    EXPECT_EQ(shown(42), "Neznámá chyba");
}

// Contrast ratios as WCAG 2.x and its checkers give them, either way round;
// the grey pair lies either side of text's 4.5.
TEST(Contrast, isWcagsRatio)
{
    const struct {
        TColor a, b;
        double ratio;
    } cases[] = { { 0x000000, 0xFFFFFF, 21.0 }, { 0xFFFFFF, 0xFFFFFF, 1.0 }, { 0x767676, 0xFFFFFF, 4.54 },
        { 0x777777, 0xFFFFFF, 4.48 }, { clNavy, 0xFFFFFF, 16.0 }, { clGreen, 0xFFFFFF, 5.14 } };
    for (const auto& c : cases) {
        EXPECT_NEAR(Contrast(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
        EXPECT_DOUBLE_EQ(Contrast(c.a, c.b), Contrast(c.b, c.a));
    }
    EXPECT_TRUE(IsDark(0x202020, 0xFFFFFF));
    EXPECT_FALSE(IsDark(0xFFFFFF, 0x000000));
}
