// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows half of SysUtils: the decimal separator and the long time
// format are the user's locale settings. Under Wine the user's locale follows
// LANG; CTest runs this program once under a Czech and once under an English
// LANG and names the locale it expects in KVADREL_USER_LOCALE.
#include "StringList.h"

#include "SysUtils.h"
#include "Workbench.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vcl;

namespace {

struct TimeText {
    int hour, minute, second;
    const char* text;
};

// What a user of each locale sees, as Windows writes it.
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
};

std::string userLocaleName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return std::string(name, name + wcslen(name)); // locale names are ASCII
}

// The case for the locale CTest asked for; the run fails if Wine did not
// take that locale from LANG.
const LocaleCase& expected()
{
    const char* wanted = std::getenv("KVADREL_USER_LOCALE");
    const auto found = std::find_if(
        std::begin(cases), std::end(cases), [&](const LocaleCase& c) { return wanted && c.name == wanted; });
    if (found == std::end(cases))
        throw std::runtime_error("KVADREL_USER_LOCALE names none of cs-CZ, en-US");
    return *found;
}

TDateTime at(int hour, int minute, int second)
{
    return (hour * 3600 + minute * 60 + second) / 86400.0;
}

// What Windows itself writes for this time in the user's long time format.
std::string windowsTime(int hour, int minute, int second)
{
    SYSTEMTIME time {};
    time.wYear = 2026;
    time.wMonth = 1;
    time.wDay = 1;
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    wchar_t text[64];
    const int length = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, nullptr, text, 64);
    char utf8[256];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length - 1, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, size);
}

struct UserLocale : testing::Test {
    void TearDown() override { FormatSettings = TFormatSettings(); }
};

} // namespace

TEST_F(UserLocale, isTheOneLangNames)
{
    EXPECT_EQ(userLocaleName(), expected().name);
}

TEST_F(UserLocale, average_usesTheUsersSeparatorAsOnLinux)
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

TEST_F(UserLocale, timeToStr_writesTheUsersLongTimeFormat)
{
    for (const auto& [hour, minute, second, text] : expected().times) {
        EXPECT_EQ(TimeToStr(at(hour, minute, second)), text);
        EXPECT_EQ(TimeToStr(at(hour, minute, second)), windowsTime(hour, minute, second));
    }
    EXPECT_EQ(TimeToStr(1.0 + at(17, 8, 45)), TimeToStr(at(17, 8, 45))) << "only the time of day counts";
}
