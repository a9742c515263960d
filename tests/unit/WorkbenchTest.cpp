// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StringList.h"

#include "Commands.h"
#include "SysUtils.h"
#include "Workbench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>

using namespace workbench;
using Numbers = std::array<int, 10>;

namespace {

// Tests the commands that fill, order and evaluate a table of ten numbers shown in two string
// lists. Each Lists test starts from a cleared table and a fixed generator state, so the drawn
// numbers are known in advance. Slots 0 to 9 of cisla hold the current numbers and slots 10 to 19
// the ordered ones; inp shows the former, out an ordering or a single figure. The parameterised
// suites run one body over many tables, broken lists and typed texts, and check the global table
// along with the lines.
std::vector<std::string> texts(const Numbers& numbers)
{
    std::vector<std::string> lines;
    for (int n : numbers)
        lines.push_back(vcl::IntToStr(n));
    return lines;
}

// A blank output line is one space, not an empty string, and the comparisons depend on that.
const std::vector<std::string> blankLines(10, " ");

// A main window's two lists right after the fill, from the generator's start.
struct Lists : testing::Test {
    StringList inp, out;
    void SetUp() override
    {
        // The table and the generator are globals that outlive a test. Without this reset the
        // expected numbers would depend on which tests ran before.
        std::fill(std::begin(cisla), std::end(cisla), 0);
        vcl::srand(1);
        napln(inp, out);
    }
    // Puts `numbers` into the table and the input list, as a fill would.
    void use(const Numbers& numbers)
    {
        // Writes slots 0 to 9 only; the ordered half keeps what it had. Table and list are set
        // together because the orderings read the list, while the figures are expected from the
        // same numbers.
        std::copy(numbers.begin(), numbers.end(), cisla);
        inp.lines = texts(numbers);
    }
};

} // namespace

// Sets the generator so that its next value is r (bits 16 to 30 of the next
// state), by inverting the step state * 22695477 + 1.
static void nextValueWillBe(int r)
{
    // An odd number is its own inverse modulo 8, so the start has 3 correct bits. Each step
    // doubles them: 6, 12, 24, then all 32, so five steps are more than enough.
    std::uint32_t inverse = 22695477u; // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 22695477u * inverse;
    // Solves state * 22695477 + 1 = r << 16 for the state. The low 16 bits of the next state come
    // out as zero, and r must lie in 0 to 32767 to come back unchanged from rand().
    vcl::srand(((static_cast<std::uint32_t>(r) << 16) - 1u) * inverse);
}

TEST(Draw, mapsTheEdgesOfTheGeneratorsRange)
{
    // The expected numbers match r * 999 / 32767 with the fraction cut off: 33 gives 1.006 and so
    // 1, 32 gives 0.976 and so 0. Only the very top value, 32767, reaches 999.
    for (auto [r, number] : { std::pair { 32767, 999 }, { 32766, 998 }, { 33, 1 }, { 32, 0 }, { 0, 0 } }) {
        nextValueWillBe(r);
        EXPECT_EQ(draw(), number) << "r = " << r;
    }
}

TEST_F(Lists, fill_showsTheFirstTenNumbersAndTenBlankLines)
{
    // From seed 1 the next state is 22695478, whose upper bits give 346; 346 * 999 / 32767 is
    // 10.5, hence the leading 10.
    const Numbers first = { 10, 3, 334, 33, 355, 216, 536, 195, 699, 948 };
    EXPECT_EQ(inp.lines, texts(first));
    EXPECT_EQ(out.lines, blankLines);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), cisla));
    EXPECT_TRUE(std::all_of(cisla + 10, cisla + 20, [](int n) { return n == 0; }));
}

TEST_F(Lists, generate_replacesTheInputLinesOnly)
{
    out.lines[0] = "456,7";
    Generuj(inp);
    // The eleventh to twentieth numbers from seed 1, since the fill in SetUp has already used ten.
    const Numbers next = { 274, 443, 108, 697, 563, 41, 165, 814, 684, 763 };
    EXPECT_EQ(inp.lines, texts(next));
    EXPECT_TRUE(std::equal(next.begin(), next.end(), cisla));
    EXPECT_EQ(out.lines[0], "456,7");
    EXPECT_EQ(out.lines.size(), 10u);
}

struct OrderCase {
    const char* name;
    Numbers numbers;
    // The expected ascending order, written out by hand. The descending one is its reverse, which
    // holds with ties too, as equal numbers cannot be told apart.
    Numbers ascending;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class Ordering : public Lists, public testing::WithParamInterface<OrderCase> { };

TEST_P(Ordering, listsAllNumbersInOrderAndRestoresTheTable)
{
    const auto& [name, numbers, ascending] = GetParam();
    use(numbers);
    // A leftover line that the ordering has to overwrite, not keep or append to.
    out.lines[3] = "old";
    Numbers descending = ascending;
    std::reverse(descending.begin(), descending.end());

    go_up(inp, out);
    EXPECT_EQ(out.lines, texts(ascending));
    EXPECT_TRUE(std::equal(ascending.begin(), ascending.end(), cisla + 10));
    EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), cisla)) << "current numbers rebuilt";
    EXPECT_EQ(inp.lines, texts(numbers));

    // Runs on what go_up left behind, with no new call of use(), so a marker still standing in
    // slots 0 to 9 would show here.
    go_down(inp, out);
    EXPECT_EQ(out.lines, texts(descending));
    EXPECT_TRUE(std::equal(descending.begin(), descending.end(), cisla + 10));
    EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), cisla));

    go_down(inp, out);
    EXPECT_EQ(out.lines, texts(descending)) << "ordering twice gives the same list";
}

INSTANTIATE_TEST_SUITE_P(Tables, Ordering,
    testing::Values(OrderCase { "drawn", { 10, 3, 334, 33, 355, 216, 536, 195, 699, 948 },
                        { 3, 10, 33, 195, 216, 334, 355, 536, 699, 948 } },
        OrderCase { "ties", { 5, 7, 5, 1, 7, 5, 9, 1, 0, 7 }, { 0, 1, 1, 5, 5, 5, 7, 7, 7, 9 } },
        OrderCase { "zeroAnd999", { 999, 0, 500, 999, 0, 1, 998, 2, 3, 4 }, { 0, 0, 1, 2, 3, 4, 500, 998, 999, 999 } },
        OrderCase { "allEqual", { 999, 999, 999, 999, 999, 999, 999, 999, 999, 999 },
            { 999, 999, 999, 999, 999, 999, 999, 999, 999, 999 } },
        OrderCase { "allZero", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        OrderCase { "largestLast", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 999 }, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 999 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pick, takesTheLowestIndexAmongEqualsAndNeverAMarker)
{
    // Markers stand in slots that are already taken. The smallest number left is the 0 in slot 7;
    // once that is marked too, the 1s in slots 3, 5 and 8 tie and the lowest index wins.
    std::int32_t up[] = { 5, markerUp, 3, 1, markerUp, 1, 3, 0, 1, 2 };
    std::copy(std::begin(up), std::end(up), cisla);
    EXPECT_EQ(pickUp(cisla), 7);
    cisla[7] = markerUp;
    EXPECT_EQ(pickUp(cisla), 3) << "first of the three 1s";

    std::int32_t down[] = { 7, 999, markerDown, 999, 0, 999, markerDown, 5, 6, 998 };
    std::copy(std::begin(down), std::end(down), cisla);
    EXPECT_EQ(pickDown(cisla), 1) << "first of the three 999s";
    // Nine markers and a single 0 in the last slot: if the marker tied with 0, the first slot
    // would win and the answer would be 0, not 9.
    std::fill(std::begin(cisla), std::begin(cisla) + 10, markerDown);
    cisla[9] = 0;
    EXPECT_EQ(pickDown(cisla), 9) << "a 0 comes before the descending marker";
}

TEST_F(Lists, ordering_rebuildsTheTableFromTheInputListsText)
{
    // The input list is the authority: the rebuild reads it, not a copy.
    inp.lines = texts({ 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 });
    // The table still holds the numbers drawn in SetUp, so 9 down to 0 can only have come from the
    // list.
    go_up(inp, out);
    const Numbers fromList = { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 };
    EXPECT_TRUE(std::equal(fromList.begin(), fromList.end(), cisla));
}

// A list that an accessibility client has edited (the lists are read-only
// only to the keyboard): the command fails and changes nothing, neither the
// table nor either list nor the generator's sequence.
struct BrokenCase {
    const char* name;
    // Damages the lists after they have been filled and ordered.
    void (*breakLists)(StringList& inp, StringList& out);
    void (*command)(StringList& inp, StringList& out);
    bool notANumber; // EConvertError, not just Exception
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenList : public Lists, public testing::WithParamInterface<BrokenCase> { };

TEST_P(BrokenList, commandFails_andLeavesTableListsAndGeneratorAsTheyWere)
{
    const auto& [name, breakLists, command, notANumber] = GetParam();
    go_down(inp, out); // an ordered list and ordered slots to keep
    // The copies below are taken after the damage, so the test expects the broken lists to stay
    // broken in the same way, not to be repaired.
    breakLists(inp, out);
    Table table;
    std::copy(std::begin(cisla), std::end(cisla), table);
    const auto inputs = inp.lines, outputs = out.lines;

    // EXPECT_THROW also accepts derived types, so the second branch would pass for an
    // EConvertError as well; only the first one is strict about the kind.
    if (notANumber)
        EXPECT_THROW(command(inp, out), vcl::EConvertError);
    else
        EXPECT_THROW(command(inp, out), vcl::Exception);

    EXPECT_TRUE(std::equal(std::begin(table), std::end(table), cisla));
    EXPECT_EQ(inp.lines, inputs);
    EXPECT_EQ(out.lines, outputs);
    // The fill used ten numbers and 274 is the eleventh. Had the failed command drawn even one
    // before giving up, 443 would come here.
    EXPECT_EQ(draw(), 274) << "the first Generate's first number is still the next";
}

namespace {

// These wrappers give every command the same two-list signature, so that a plain function pointer
// fits in BrokenCase; the list a command does not take is ignored.
void up(StringList& inp, StringList& out)
{
    go_up(inp, out);
}
void down(StringList& inp, StringList& out)
{
    go_down(inp, out);
}
void generate(StringList& inp, StringList&)
{
    Generuj(inp);
}
void average(StringList&, StringList& out)
{
    Prumer(out);
}
void maximum(StringList&, StringList& out)
{
    Max(out);
}
void letters(StringList& inp, StringList&)
{
    inp.lines[4] = "abc3";
}
// One above the range and in the last line, so the check has to reach the end of the list.
void tooLarge(StringList& inp, StringList&)
{
    inp.lines[9] = "1000";
}
// A valid whole number, so only the range check can refuse it.
void negative(StringList& inp, StringList&)
{
    inp.lines[0] = "-1";
}
void inputLineGone(StringList& inp, StringList&)
{
    inp.lines.pop_back();
}
// Leaves nine lines and moves the rest up by one; it is the count that is wrong, not the text.
void outputLineGone(StringList&, StringList& out)
{
    out.lines.erase(out.lines.begin());
}

} // namespace

// Bad text in a line expects EConvertError (true), a missing line any vcl::Exception (false).
// Generuj, Prumer and Max appear only with a missing line.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenList,
    testing::Values(BrokenCase { "ascendingOverLetters", letters, up, true },
        BrokenCase { "descendingOverLetters", letters, down, true },
        BrokenCase { "ascendingOver1000", tooLarge, up, true },
        BrokenCase { "descendingOverANegative", negative, down, true },
        BrokenCase { "ascendingWithoutAnInputLine", inputLineGone, up, false },
        BrokenCase { "descendingWithoutAnOutputLine", outputLineGone, down, false },
        BrokenCase { "generateWithoutAnInputLine", inputLineGone, generate, false },
        BrokenCase { "averageWithoutAnOutputLine", outputLineGone, average, false },
        BrokenCase { "maximumWithoutAnOutputLine", outputLineGone, maximum, false }),
    [](const auto& info) { return std::string(info.param.name); });

// What an ordering says of a line that is no number from 0 to 999: the line
// as it stands, and whether it is no whole number at all or one out of range.
struct BadLineCase {
    const char* name;
    const char* line;
    const char* message;
    friend void PrintTo(const BadLineCase& c, std::ostream* os) { *os << c.name; }
};

class BadLine : public Lists, public testing::WithParamInterface<BadLineCase> { };

TEST_P(BadLine, ordering_namesTheLineAndWhatIsWrongWithIt)
{
    // The other nine lines keep their valid drawn numbers, so this is the only one the message can
    // name.
    inp.lines[6] = GetParam().line;
    for (const auto command : { go_up, go_down }) {
        try {
            command(inp, out);
            // Records the failure without leaving the loop, so the second ordering is still tried.
            ADD_FAILURE() << "no exception for '" << GetParam().line << "'";
        } catch (const vcl::EConvertError& error) {
            EXPECT_EQ(error.Message, GetParam().message);
        }
    }
}

// Text that does not parse gets one message, a parsed number outside 0 to 999 the other. In "-+5"
// the minus is read and the plus is then no digit. The message quotes the line untrimmed, as the
// blank in ' +-0' shows.
INSTANTIATE_TEST_SUITE_P(Lines, BadLine,
    testing::Values(BadLineCase { "letters", "abc3", "'abc3' není platné celé číslo" },
        BadLineCase { "empty", "", "'' není platné celé číslo" },
        BadLineCase { "above999", "1000", "'1000' není číslo od 0 do 999" },
        BadLineCase { "negative", "-1", "'-1' není číslo od 0 do 999" },
        BadLineCase { "plusMinusFive", "+-5", "'+-5' není platné celé číslo" },
        BadLineCase { "plusMinusZero", " +-0", "' +-0' není platné celé číslo" },
        BadLineCase { "minusPlusFive", "-+5", "'-+5' není platné celé číslo" },
        BadLineCase { "twoPluses", "++1", "'++1' není platné celé číslo" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lists, ordering_acceptsTheWholeRangeWithBlanksAroundANumber)
{
    // Both ends of the range, a blank before, a blank after and a plus sign, each of which must
    // read as the bare number.
    inp.lines = { "0", " 999", "5 ", "+7", "10", "3", "334", "33", "355", "216" };
    go_up(inp, out);
    const Numbers fromList = { 0, 999, 5, 7, 10, 3, 334, 33, 355, 216 };
    EXPECT_TRUE(std::equal(fromList.begin(), fromList.end(), cisla));
}

TEST_F(Lists, generateAfterOrdering_keepsTheOrderedList)
{
    go_up(inp, out);
    const auto ordered = out.lines;
    Generuj(inp);
    EXPECT_EQ(out.lines, ordered);
}

struct FigureCase {
    const char* name;
    Numbers numbers;
    // Becomes the global decimal separator while the case runs.
    const char* separator;
    const char* average;
    const char* maximum;
    friend void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }
};

class Figures : public Lists, public testing::WithParamInterface<FigureCase> { };

TEST_P(Figures, averageAndMaximumStandAloneInLineZero)
{
    const auto& [name, numbers, separator, average, maximum] = GetParam();
    use(numbers);
    vcl::FormatSettings.DecimalSeparator = separator;
    go_up(inp, out); // an ordered list stands there before

    Prumer(out);
    std::vector<std::string> expected = blankLines;
    expected[0] = average;
    EXPECT_EQ(out.lines, expected);

    go_down(inp, out);
    EXPECT_EQ(Max(out), maximum);
    expected[0] = maximum;
    EXPECT_EQ(out.lines, expected);
    EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), cisla)) << "the table is only read";
    // The settings are global; a comma left here would reach later tests. A failed EXPECT does not
    // leave the body, so this line still runs after one.
    vcl::FormatSettings = vcl::TFormatSettings();
}

// The first table adds up to 4567, so its average is 456.7, written with the case's separator. A
// sum of 4560 gives plain "456", with neither separator nor zero. The last case fails if the
// search stops before slot 9.
INSTANTIATE_TEST_SUITE_P(Tables, Figures,
    testing::Values(FigureCase { "sum4567Point", { 999, 999, 999, 999, 500, 71, 0, 0, 0, 0 }, ".", "456.7", "999" },
        FigureCase { "sum4567Comma", { 999, 999, 999, 999, 500, 71, 0, 0, 0, 0 }, ",", "456,7", "999" },
        FigureCase { "sum4560Comma", { 456, 456, 456, 456, 456, 456, 456, 456, 456, 456 }, ",", "456", "456" },
        FigureCase { "allZero", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, ",", "0", "0" },
        FigureCase { "all999", { 999, 999, 999, 999, 999, 999, 999, 999, 999, 999 }, ",", "999", "999" },
        FigureCase { "drawn", { 10, 3, 334, 33, 355, 216, 536, 195, 699, 948 }, ",", "332,9", "948" },
        FigureCase { "maximumInTheLastSlot", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, ".", "5.5", "10" }),
    [](const auto& info) { return std::string(info.param.name); });

struct NamedCase {
    const char* name;
    const char* text;
    // Index into the item list, or -1 where the text names no item.
    int item;
    friend void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }
};

class ColourBox : public testing::TestWithParam<NamedCase> { };

// Letters outside ASCII in either case; the cases every front-end shares are
// in the system tests' table.
TEST_P(ColourBox, namesAnItemByItsTextOrLetterInEitherCase)
{
    const std::vector<std::string> items = { "C - černá", "H - hnědá", "Z - zelená", "O - olivová", "T - modro-zelená",
        "F - fialová", "M - tmavě modrá" };
    EXPECT_EQ(NamedItem(GetParam().text, items), GetParam().item);
}

// Case is ignored for accented letters too, but the accents themselves count: "č" is not the hint
// C, and "cerna" is not "černá". Blanks around a hint letter are dropped, while "fi" is neither a
// single letter nor a whole text.
INSTANTIATE_TEST_SUITE_P(Tables, ColourBox,
    testing::Values(NamedCase { "exactText", "F - fialová", 5 }, NamedCase { "upperCaseAccents", "c - ČERNÁ", 0 },
        NamedCase { "upperCaseCaron", "M - TMAVĚ MODRÁ", 6 }, NamedCase { "letterWithSpaces", " t ", 4 },
        NamedCase { "accentedLetterIsNoHint", "č", -1 }, NamedCase { "twoLetters", "fi", -1 },
        NamedCase { "empty", "", -1 }, NamedCase { "spacesOnly", "  ", -1 }, NamedCase { "startText", "Barva", -1 },
        NamedCase { "textWithoutAccents", "C - cerna", -1 }),
    [](const auto& info) { return std::string(info.param.name); });
