// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spoken.h"

#include "SysUtils.h"
#include "Workbench.h"

namespace workbench {

namespace {

    // Three numbers say what happened; all ten are in the list.
    std::string firstNumbers(std::string_view heading, const std::int32_t* numbers)
    {
        std::string text(heading);
        for (int i = 0; i < 3; ++i)
            text += (i ? ", " : ": ") + vcl::IntToStr(numbers[i]);
        return text + " a další";
    }

} // namespace

std::string Announcement(Command command)
{
    switch (command) {
    case Command::Generuj:
        return firstNumbers("Nová čísla", cisla);
    case Command::go_up:
        return firstNumbers("Vzestupně", cisla + 10);
    case Command::go_down:
        return firstNumbers("Sestupně", cisla + 10);
    case Command::Prumer:
        return "Průměr: " + Average();
    default:
        return {};
    }
}

std::string ColourAnnouncement(std::string_view item)
{
    if (item.empty())
        return "Barva nevybrána";
    // The item's name follows its letter: "Z - zelená".
    const auto dash = item.find(" - ");
    return "Barva čísel: " + std::string(dash == std::string_view::npos ? item : item.substr(dash + 3));
}

std::string MaximumDescription(std::string_view maximum)
{
    return "Maximum: " + std::string(maximum);
}

} // namespace workbench
