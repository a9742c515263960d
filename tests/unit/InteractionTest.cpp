// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StringList.h"

#include "Interaction.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

using namespace workbench;
using Events = std::vector<std::string>;

namespace {

// A main window that writes down what the core has it do.
struct View final : TView {
    StringList inp, out;
    std::string colourText;
    // The position is the number the core passes to ShowColourItem, so the colour cases depend on
    // this order: "Z - zelená" is item 2 and "M - tmavě modrá" item 6.
    std::vector<std::string> items { "C - černá", "H - hnědá", "Z - zelená", "O - olivová", "T - modro-zelená",
        "F - fialová", "M - tmavě modrá" };
    // Calls are kept in the order they came in, so one comparison checks what was done, its
    // sequence and that nothing else was recorded.
    Events events;

    // Each command gets its own line list; the lines stay in the view.
    struct ListLines final : TStrings {
        explicit ListLines(StringList& list)
            : list(list)
        {
        }
        void Add(const std::string& text) override { list.Add(text); }
        std::string Get(int index) const override { return list.Get(index); }
        void Put(int index, const std::string& text) override { list.Put(index, text); }
        int Count() const override { return list.Count(); }
        StringList& list;
    };

    // The caller owns the returned adapter, which holds just a reference. It can be dropped after
    // use without losing lines, but must not outlive the view.
    std::unique_ptr<TStrings> Lines(List list) override
    {
        return std::make_unique<ListLines>(list == List::Inp ? inp : out);
    }
    std::string ColourText() override { return colourText; }
    std::vector<std::string> ColourItems() override { return items; }
    void ShowColourItem(int item) override { events.push_back("select " + std::to_string(item)); }
    void PaintLists(vcl::TColor color) override
    {
        // Six digits are the minimum width; a 32-bit value needs at most eight plus the
        // terminator, so 16 bytes suffice. TColor keeps blue in the high byte, which is why dark
        // blue reads 800000.
        char hex[16];
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(color));
        events.push_back(std::string("paint ") + hex);
    }
    void ShowMaximum(const std::string& maximum, const std::string& description) override
    {
        events.push_back("maximum " + maximum + " | " + description);
    }
    void OpenHelp() override { events.push_back("help"); }
    void OpenWebPage(std::string_view address) override { events.push_back("web " + std::string(address)); }
    void Quit() override { events.push_back("quit"); }
    void Announce(const std::string& text) override { events.push_back("say " + text); }
    // Hands back what ShowTime stored last, so a test can change clockText to imitate something
    // else writing over the clock.
    std::string ShownTime() override { return clockText; }
    void ShowTime(const std::string& time) override
    {
        clockText = time;
        events.push_back("time " + time);
    }
    std::string clockText;
};

// The lists after the fill from the generator's start: 10 3 334 33 355 216
// 536 195 699 948; the first Generuj draws 274 443 108 ...
struct Started : testing::Test {
    View view;
    void SetUp() override
    {
        // cisla outlives a single test, so it is cleared first. The seed has to be set before
        // Start, which draws the numbers the expected values rest on.
        std::fill(std::begin(cisla), std::end(cisla), 0);
        vcl::srand(1);
        Start(view);
    }
};

struct CommandCase {
    const char* name;
    Command command;
    // Holds the command's events alone, so Start must not have recorded any.
    Events events;
    const char* inp0; // the lists' first lines after it
    const char* out0;
};

// GoogleTest prints a failing parameter through this operator, found because it shares the
// namespace of the type.
std::ostream& operator<<(std::ostream& out, const CommandCase& c)
{
    return out << c.name;
}

// Started already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
struct Commands : Started, testing::WithParamInterface<CommandCase> { };

TEST_P(Commands, writesTheListsAndSaysWhatItDid)
{
    // The separator is global and the average case expects a comma, so it is set for the run and
    // put back afterwards for later tests.
    const std::string separator = vcl::FormatSettings.DecimalSeparator;
    vcl::FormatSettings.DecimalSeparator = ",";
    // Qualified because testing::Test has a member named Run, which would hide the free function
    // here.
    workbench::Run(view, GetParam().command);
    vcl::FormatSettings.DecimalSeparator = separator;
    EXPECT_EQ(view.events, GetParam().events);
    // at() throws on an empty list, which fails the test instead of reading past the end.
    EXPECT_EQ(view.inp.lines.at(0), GetParam().inp0);
    EXPECT_EQ(view.out.lines.at(0), GetParam().out0);
}

// The ten starting numbers add up to 3329, hence the average 332,9. Sorting leaves "10" first in
// the input list and puts 3 or 948 first in the output; commands that write no result leave a
// single space there.
INSTANTIATE_TEST_SUITE_P(Interaction, Commands,
    testing::Values(CommandCase { "generate_newNumbersSaid", Command::Generuj,
                        { "say Nová čísla: 274, 443, 108 a další" }, "274", " " },
        CommandCase { "ascending_smallestSaid", Command::go_up, { "say Vzestupně: 3, 10, 33 a další" }, "10", "3" },
        CommandCase {
            "descending_largestSaid", Command::go_down, { "say Sestupně: 948, 699, 536 a další" }, "10", "948" },
        CommandCase { "average_writtenAndSaid", Command::Prumer, { "say Průměr: 332,9" }, "10", "332,9" },
        CommandCase { "maximum_writtenThenItsWindow", Command::Max, { "maximum 948 | Maximum: 948" }, "10", "948" },
        CommandCase { "help_opensItsWindow", Command::ShowHelp, { "help" }, "10", " " },
        CommandCase { "web_opensTheAddress", Command::WebShow, { "web " + std::string(webAddress) }, "10", " " },
        CommandCase { "end_quits", Command::Konec, { "quit" }, "10", " " }),
    [](const auto& info) { return std::string(info.param.name); });

struct ColourCase {
    const char* name;
    const char* text; // in the colour box when Barva is pressed
    Events events;
};

std::ostream& operator<<(std::ostream& out, const ColourCase& c)
{
    return out << c.name;
}

struct Colours : Started, testing::WithParamInterface<ColourCase> { };

TEST_P(Colours, paintsTheNamedItemsColour_orSaysNoneIsChosen)
{
    // It becomes item 7. Text "x" matches its letter, yet the expected outcome equals that of no
    // match: no select, no paint.
    view.items.push_back("X - navíc"); // an item without a colour of its own
    view.colourText = GetParam().text;
    workbench::Run(view, Command::new_color);
    EXPECT_EQ(view.events, GetParam().events);
}

// A lower-case "z" finds item 2 just as a capital would, and the announcement uses the part of the
// item after the dash.
INSTANTIATE_TEST_SUITE_P(Interaction, Colours,
    testing::Values(ColourCase { "letter_itsItem", "z", { "select 2", "paint 008000", "say Barva čísel: zelená" } },
        ColourCase {
            "itemText_itsItem", "M - tmavě modrá", { "select 6", "paint 800000", "say Barva čísel: tmavě modrá" } },
        ColourCase { "firstItem", "C", { "select 0", "paint 000000", "say Barva čísel: černá" } },
        ColourCase { "noItem_noColour", "Barva", { "say Barva nevybrána" } },
        ColourCase { "empty_noColour", "", { "say Barva nevybrána" } },
        ColourCase { "itemBeyondTheColours_noColour", "x", { "say Barva nevybrána" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Started, selectingTheNamedColour_selectsWithoutPaintingOrSaying)
{
    view.colourText = "f";
    // Returns the item's position, or -1 with no event when nothing matches, so the single "select
    // 5" comes from "f".
    EXPECT_EQ(SelectNamedColour(view), 5);
    view.colourText = "q";
    EXPECT_EQ(SelectNamedColour(view), -1);
    EXPECT_EQ(view.events, Events { "select 5" });
}

TEST(Clock, showsTheTimeOnceASecond_andAgainWhereItWasOverwritten)
{
    View view;
    TClock clock;
    // Five ticks cover two distinct seconds, so two events are due.
    for (int sec : { 45, 45, 45, 46, 46 })
        clock.Tick(view, vcl::EncodeTime(5, 8, sec));
    // Stops the test here on a wrong count, since the next line indexes both entries.
    ASSERT_EQ(view.events.size(), 2u);
    EXPECT_NE(view.events[0], view.events[1]);
    view.clockText = "-";
    // The second is unchanged but the shown text is not, so this tick must write again; comparing
    // with the previous tick's time alone would miss it.
    clock.Tick(view, vcl::EncodeTime(5, 8, 46));
    EXPECT_EQ(view.events.back(), view.events[1]);
    EXPECT_EQ(view.events.size(), 3u);
}

struct IndexCase {
    int count;
    int index;
    bool inRange;
};

struct LineIndex : testing::TestWithParam<IndexCase> { };

TEST_P(LineIndex, outOfRange_throwsWithTheIndex)
{
    StringList list;
    // The lines are empty strings; just their number matters to the check.
    list.lines.resize(static_cast<std::size_t>(GetParam().count));
    if (GetParam().inRange) {
        EXPECT_NO_THROW(CheckIndex(list, GetParam().index));
        return;
    }
    // Caught by hand because the message is checked as well as the type. An exception of another
    // type passes this handler and fails the test.
    try {
        CheckIndex(list, GetParam().index);
        FAIL() << "no exception";
    } catch (const vcl::Exception& e) {
        EXPECT_EQ(e.Message, "Index řádku mimo rozsah (" + std::to_string(GetParam().index) + ")");
    }
}

INSTANTIATE_TEST_SUITE_P(Interaction, LineIndex,
    testing::Values(IndexCase { 10, 0, true }, IndexCase { 10, 9, true }, IndexCase { 10, 10, false },
        IndexCase { 10, -1, false }, IndexCase { 0, 0, false }));

} // namespace
