// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser half of SysUtils: the decimal separator and the long time
// format come from Intl's default locale (the browser's language; under
// Node, LANG). CTest runs the program once per locale.
#include "StringList.h"
#include "SysUtils.h"
#include "Workbench.h"

#include <gtest/gtest.h>

#include <emscripten/val.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace vcl;

namespace {

struct TimeText {
    int hour, minute, second;
    const char* text;
};

// What a user of each language sees.
struct LocaleCase {
    std::string name;
    const char* separator;
    const char* firstAverage; // of the ten numbers every start shows
    const char* generateAverage; // of the first Generate's ten
    std::vector<TimeText> times;
};

const LocaleCase cases[] = {
    { "cs-CZ", ",", "332,9", "455,2", { { 5, 8, 45, "5:08:45" }, { 17, 8, 45, "17:08:45" }, { 0, 0, 0, "0:00:00" } } },
    { "en-US", ".", "332.9", "455.2",
        { { 5, 8, 45, "5:08:45 AM" }, { 17, 8, 45, "5:08:45 PM" }, { 0, 0, 0, "12:00:00 AM" } } },
    // A separator of two bytes, and digits of another script in the clock.
    { "ps-AF", "\u066b", "332\u066b9", "455\u066b2", { { 17, 8, 45, "\u06f1\u06f7:\u06f0\u06f8:\u06f4\u06f5" } } },
};

std::string defaultLocale()
{
    return emscripten::val::global("Intl")["DateTimeFormat"]
        .new_()
        .call<emscripten::val>("resolvedOptions")["locale"]
        .as<std::string>();
}

// The case for the locale the run was started in; a run in another fails.
const LocaleCase& expected()
{
    const std::string name = defaultLocale();
    const auto found
        = std::find_if(std::begin(cases), std::end(cases), [&](const LocaleCase& c) { return c.name == name; });
    if (found == std::end(cases))
        throw std::runtime_error("no case for the locale " + name);
    return *found;
}

struct BrowserLocale : testing::Test {
    void TearDown() override { FormatSettings = TFormatSettings(); }
};

TDateTime at(int hour, int minute, int second)
{
    return EncodeTime(hour, minute, second);
}

} // namespace

TEST_F(BrowserLocale, average_usesTheLanguagesSeparator)
{
    GetLocaleFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, expected().separator);

    StringList inp, out;
    std::fill(std::begin(workbench::cisla), std::end(workbench::cisla), 0);
    vcl::srand(1);
    workbench::napln(inp, out);
    workbench::Prumer(out);
    EXPECT_EQ(out.lines[0], expected().firstAverage);
    workbench::Generuj(inp);
    workbench::Prumer(out);
    EXPECT_EQ(out.lines[0], expected().generateAverage);
}

TEST_F(BrowserLocale, timeToStr_writesTheLanguagesLongTimeFormat)
{
    for (const auto& [hour, minute, second, text] : expected().times)
        EXPECT_EQ(TimeToStr(at(hour, minute, second)), text);
    EXPECT_EQ(TimeToStr(1.0 + at(17, 8, 45)), TimeToStr(at(17, 8, 45))) << "only the time of day counts";
}

TEST(Time, isTheBrowsersTimeOfDay)
{
    const TDateTime now = Time();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 1.0);
    const emscripten::val date = emscripten::val::global("Date").new_();
    int hour = 0, minute = 0, second = 0;
    DecodeTime(now, hour, minute, second);
    // The same minute, unless the clock turned one between the two reads.
    const int apart = (date.call<int>("getHours") * 60 + date.call<int>("getMinutes")) - (hour * 60 + minute);
    EXPECT_TRUE(apart == 0 || apart == 1) << apart;
}
