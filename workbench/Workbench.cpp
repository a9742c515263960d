// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The workbench commands. Counters and working values are 16-bit, as the
// table's numbers (0 to 999) and the markers fit them.
//
// A command either completes or changes nothing: it checks the lists and
// works on a copy of the table first, and writes the table and the lists
// only once nothing can fail any more. The input list is read-only to the
// user, but an accessibility client can still edit it.
#include "Workbench.h"

#include "Commands.h"

#include "SysUtils.h"
#include "Translate.h"

#include <algorithm>
#include <iterator>

namespace workbench {

using vcl::IntToStr;

Table cisla = {};

void CheckIndex(const TStrings& list, int index)
{
    if (index < 0 || index >= list.Count())
        throw vcl::Exception(vcl::Arg(vcl::Translate("Messages", "Index řádku mimo rozsah (%1)"), IntToStr(index)));
}

int draw()
{
    const std::uint32_t r = static_cast<std::uint32_t>(vcl::rand());
    return static_cast<int>(r * 999u / 32767u);
}

namespace {

    // Every command writes lines 0 to 9 only; a list that has lost some of
    // them is reported before anything is written.
    void requireTenLines(const TStrings& list)
    {
        if (list.Count() < 10)
            throw vcl::Exception(vcl::Translate("Messages", "Seznam čísel nemá deset řádků"));
    }

    // A number of the table, from a line of the input list.
    std::int32_t numberFrom(const std::string& line)
    {
        const int number = vcl::StrToInt(line);
        if (number < 0 || number > 999)
            throw vcl::EConvertError(vcl::Arg(vcl::Translate("Messages", "'%1' není číslo od 0 do 999"), line));
        return number;
    }

} // namespace

void napln(TStrings& inp, TStrings& out)
{
    inp.BeginUpdate();
    out.BeginUpdate();
    for (std::int16_t i = 0; i < 10; ++i) {
        cisla[i] = draw();
        inp.Add(IntToStr(cisla[i]));
        out.Add(blankLine);
    }
    out.EndUpdate();
    inp.EndUpdate();
}

void Generuj(TStrings& inp)
{
    // Checked before the generator moves on.
    requireTenLines(inp);
    std::int32_t drawn[10];
    for (std::int16_t i = 0; i < 10; ++i)
        drawn[i] = draw();
    for (std::int16_t i = 0; i < 10; ++i)
        inp.Put(i, IntToStr(drawn[i]));
    std::copy(std::begin(drawn), std::end(drawn), cisla);
}

namespace {

    // One full scan: a slot strictly `before` the running extreme becomes the
    // pick, so among equal values the lowest index wins, and a slot holding
    // the marker (where the extreme starts) is never taken.
    template <typename Before> std::int16_t pick(const Table& table, std::int16_t marker, Before before)
    {
        std::int16_t picked = 0;
        std::int16_t extreme = marker;
        for (std::int16_t j = 0; j < 10; ++j) {
            if (before(table[j], extreme)) {
                extreme = static_cast<std::int16_t>(table[j]);
                picked = j;
            }
        }
        return picked;
    }

    // Selection by repeated full scans that uses the current numbers up, then
    // rebuilds them from the input list, which still holds them in drawn order.
    // All of it on a copy of the table: an input line that is no number fails
    // the command before the table or the output list has changed.
    void order(TStrings& inp, TStrings& out, std::int16_t marker, std::int16_t (*pickNext)(const Table&))
    {
        requireTenLines(inp);
        requireTenLines(out);
        Table table;
        std::copy(std::begin(cisla), std::end(cisla), table);
        for (std::int16_t i = 0; i < 10; ++i) {
            const std::int16_t picked = pickNext(table);
            table[10 + i] = table[picked];
            table[picked] = marker;
        }
        for (std::int16_t j = 0; j < 10; ++j)
            table[j] = numberFrom(inp.Get(j));

        std::copy(std::begin(table), std::end(table), cisla);
        for (std::int16_t i = 0; i < 10; ++i)
            out.Put(i, IntToStr(cisla[10 + i]));
    }

    void clear(TStrings& out)
    {
        requireTenLines(out);
        for (std::int16_t i = 0; i < 10; ++i)
            out.Put(i, blankLine);
    }

} // namespace

std::int16_t pickUp(const Table& table)
{
    return pick(table, markerUp, [](std::int32_t value, std::int16_t extreme) { return value < extreme; });
}

std::int16_t pickDown(const Table& table)
{
    return pick(table, markerDown, [](std::int32_t value, std::int16_t extreme) { return value > extreme; });
}

void go_up(TStrings& inp, TStrings& out)
{
    order(inp, out, markerUp, pickUp);
}

void go_down(TStrings& inp, TStrings& out)
{
    order(inp, out, markerDown, pickDown);
}

void Prumer(TStrings& out)
{
    clear(out);
    out.Put(0, Average());
}

std::string Average()
{
    double sum = 0;
    for (std::int16_t i = 0; i < 10; ++i)
        sum += cisla[i];
    const long double average = 0.1L * sum;
    return vcl::FloatToStr(average);
}

std::string Max(TStrings& out)
{
    clear(out);
    std::int16_t maximum = 0;
    for (std::int16_t i = 0; i < 10; ++i) {
        if (cisla[i] > maximum)
            maximum = static_cast<std::int16_t>(cisla[i]);
    }
    std::string text = IntToStr(maximum); // not const: returned by moving
    out.Put(0, text);
    return text;
}

namespace {

    // The text's characters, lower case, its spaces at either end dropped.
    // Folds the letters of Latin-1 and Latin Extended-A (Czech among them):
    // the item texts have no others.
    std::u32string folded(std::string_view text)
    {
        std::u32string out;
        for (std::size_t i = 0; i < text.size();) {
            const auto byte = static_cast<unsigned char>(text[i]);
            const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? byte : byte & (0x7F >> length);
            for (int k = 1; k < length && i + k < text.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            i += length;
            if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
                c += 0x20;
            else if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x178) {
                // upper case even below İ and between Ŋ and Ÿ, odd elsewhere
                const bool evenUpper = c < 0x138 || (c > 0x149 && c < 0x178);
                if ((c % 2 == 0) == evenUpper)
                    c += 1;
            }
            out += c;
        }
        const auto first = out.find_first_not_of(U" \t");
        return first == std::u32string::npos ? std::u32string()
                                             : out.substr(first, out.find_last_not_of(U" \t") - first + 1);
    }

} // namespace

int NamedItem(std::string_view text, const std::vector<std::string>& items)
{
    const std::u32string named = folded(text);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::u32string item = folded(items[i]);
        if (named == item || (named.size() == 1 && !item.empty() && item.front() == named.front()))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace workbench
