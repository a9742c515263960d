// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spoken.h"

#include "SysUtils.h"
#include "Translate.h"
#include "Workbench.h"

namespace workbench {

namespace {

    // Three numbers say what happened; all ten are in the list.
    std::string firstNumbers(std::string_view heading, const std::int32_t* numbers)
    {
        std::string text(heading);
        // With 7, 250 and 31 the heading "Nová čísla" grows to "Nová čísla: 7, 250, 31"; the
        // pointer must have three readable numbers behind it.
        for (int i = 0; i < 3; ++i)
            text += (i ? ", " : ": ") + vcl::IntToStr(numbers[i]);
        return vcl::Arg(vcl::Translate("Spoken", "%1 a další"), text);
    }

} // namespace

std::string Announcement(Command command)
{
    switch (command) {
    case Command::Generuj:
        return firstNumbers(vcl::Translate("Spoken", "Nová čísla"), cisla);
    case Command::go_up:
        // An ordering leaves its result in slots 10 to 19; slots 0 to 9 are back in drawn order by
        // now and would be read out unsorted.
        return firstNumbers(vcl::Translate("Spoken", "Vzestupně"), cisla + 10);
    case Command::go_down:
        return firstNumbers(vcl::Translate("Spoken", "Sestupně"), cisla + 10);
    case Command::Prumer:
        return vcl::Arg(vcl::Translate("Spoken", "Průměr: %1"), Average());
    default:
        return {};
    }
}

std::string ColourAnnouncement(std::string_view item)
{
    if (item.empty())
        return vcl::Translate("Spoken", "Barva nevybrána");
    // The item's name follows its letter: "Z - zelená".
    const auto dash = item.find(" - ");
    // In "Z - zelená" the separator is at 1, so the name starts at 4; an item without one is
    // spoken whole.
    return vcl::Arg(
        vcl::Translate("Spoken", "Barva čísel: %1"), dash == std::string_view::npos ? item : item.substr(dash + 3));
}

std::string MaximumDescription(std::string_view maximum)
{
    // Uses the text it is given and does not read the table.
    return vcl::Arg(vcl::Translate("Spoken", "Maximum: %1"), maximum);
}

} // namespace workbench
