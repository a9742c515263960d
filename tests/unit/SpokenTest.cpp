// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StringList.h"

#include "Spoken.h"
#include "SysUtils.h"
#include "Workbench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace workbench;

namespace {

// Runs workbench commands on a known set of numbers and checks the Czech sentence that
// Announcement gives for each. A case zeroes the shared array cisla, seeds the generator, lets
// napln fill the lists and only then runs its command. The expected numbers hold only in that
// order, because the draws continue from one step to the next. Plain tests cover the colour and
// maximum texts, which get their input as an argument.
struct CommandHeard {
    const char* name;
    Command command;
    const char* heard; // after the fill from the generator's start, then the command
};

std::ostream& operator<<(std::ostream& out, const CommandHeard& c)
{
    return out << c.name;
}

struct Heard : testing::TestWithParam<CommandHeard> { };

// The first ten numbers are 10 3 334 33 355 216 536 195 699 948; the first
// Generuj draws 274 443 108 ...
TEST_P(Heard, saysTheResultAsTheListsShowIt)
{
    std::fill(std::begin(cisla), std::end(cisla), 0);
    vcl::srand(1);
    // The separator is shared by the whole process, so the comma set here is replaced by a point
    // at the end of the test.
    vcl::FormatSettings.DecimalSeparator = ",";
    StringList inp, out;
    napln(inp, out);
    switch (GetParam().command) {
    case Command::Generuj:
        Generuj(inp);
        break;
    case Command::go_up:
        go_up(inp, out);
        break;
    case Command::go_down:
        go_down(inp, out);
        break;
    case Command::Prumer:
        Prumer(out);
        // Announcement gets only the command, so this ties its sentence to the text in the list:
        // the ten numbers add up to 3329, hence 332,9.
        EXPECT_EQ(Announcement(Command::Prumer), "Průměr: " + out.lines[0]);
        break;
    // Max and ShowHelp run nothing here; their announcement is expected to be empty.
    default:
        break;
    }
    EXPECT_EQ(Announcement(GetParam().command), GetParam().heard);
    vcl::FormatSettings.DecimalSeparator = ".";
}

INSTANTIATE_TEST_SUITE_P(Workbench, Heard,
    testing::Values(CommandHeard { "generate_firstThreeNew", Command::Generuj, "Nová čísla: 274, 443, 108 a další" },
        CommandHeard { "ascending_smallestFirst", Command::go_up, "Vzestupně: 3, 10, 33 a další" },
        CommandHeard { "descending_largestFirst", Command::go_down, "Sestupně: 948, 699, 536 a další" },
        CommandHeard { "average_withTheLocalesSeparator", Command::Prumer, "Průměr: 332,9" },
        CommandHeard { "maximum_saysNothing_itsWindowDoes", Command::Max, "" },
        CommandHeard { "help_saysNothing", Command::ShowHelp, "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeardColour, namesTheColourWithoutItsLetter_orThatNoneIsChosen)
{
    EXPECT_EQ(ColourAnnouncement("Z - zelená"), "Barva čísel: zelená");
    EXPECT_EQ(ColourAnnouncement("M - tmavě modrá"), "Barva čísel: tmavě modrá");
    EXPECT_EQ(ColourAnnouncement(""), "Barva nevybrána");
}

TEST(HeardMaximum, saysTheCaptionAndTheNumber)
{
    EXPECT_EQ(MaximumDescription("948"), "Maximum: 948");
}

} // namespace
