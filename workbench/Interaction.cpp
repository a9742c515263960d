// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Interaction.h"

#include "Spoken.h"

#include <iterator>
#include <utility>

namespace workbench {

// Both lists are fetched before napln runs, because it takes the two together.
void Start(TView& view)
{
    const auto inp = view.Lines(List::Inp);
    const auto out = view.Lines(List::Out);
    napln(*inp, *out);
}

namespace {

    // The lists it reads and writes are on the screen when it returns.
    void runOnLists(TView& view, Command command)
    {
        switch (command) {
        case Command::Generuj:
            Generuj(*view.Lines(List::Inp));
            return;
        case Command::go_up:
            go_up(*view.Lines(List::Inp), *view.Lines(List::Out));
            return;
        case Command::go_down:
            go_down(*view.Lines(List::Inp), *view.Lines(List::Out));
            return;
        case Command::Prumer:
            Prumer(*view.Lines(List::Out));
            return;
        // Run handles the other five commands itself, so only the four above get here.
        default:
            return;
        }
    }

    int selectNamedColour(TView& view, const std::vector<std::string>& items)
    {
        const int item = NamedItem(view.ColourText(), items);
        // NamedItem gives -1 for no match. The upper bound covers a box with more items than
        // itemColors has entries: with seven colours, item 7 also yields -1, so callers can index
        // itemColors with any result that is not negative.
        if (item < 0 || item >= static_cast<int>(std::size(itemColors)))
            return -1;
        view.ShowColourItem(item);
        return item;
    }

    void chooseColour(TView& view)
    {
        const std::vector<std::string> items = view.ColourItems();
        const int item = selectNamedColour(view, items);
        // Without a match the lists keep their colours, and the announcement is made from an empty
        // text.
        if (item < 0) {
            view.Announce(ColourAnnouncement({}));
            return;
        }
        view.PaintLists(itemColors[item]);
        view.Announce(ColourAnnouncement(items[static_cast<std::size_t>(item)]));
    }

} // namespace

void Run(TView& view, Command command)
{
    switch (command) {
    case Command::Max: {
        const std::string maximum = Max(*view.Lines(List::Out));
        view.ShowMaximum(maximum, MaximumDescription(maximum));
        break;
    }
    case Command::new_color:
        chooseColour(view);
        break;
    case Command::Konec:
        view.Quit();
        break;
    case Command::ShowHelp:
        view.OpenHelp();
        break;
    case Command::WebShow:
        view.OpenWebPage(webAddress);
        break;
    default:
        runOnLists(view, command);
        break;
    }
    // This runs after every command, Konec included, so the view must still be usable once Quit
    // has returned.
    if (const std::string result = Announcement(command); !result.empty())
        view.Announce(result);
}

// Does the selecting half of new_color, with no painting or announcement; returns the item's index
// or -1.
int SelectNamedColour(TView& view)
{
    return selectNamedColour(view, view.ColourItems());
}

void TClock::Tick(TView& view, vcl::TDateTime now)
{
    // Nine ticks in ten find the same second and format nothing.
    if (now != shownAt) {
        shownAt = now;
        shown = vcl::TimeToStr(now);
    }
    // Compares with what the view shows, not with the last tick, so a view whose text differs is
    // corrected even within the same second.
    if (view.ShownTime() != shown)
        view.ShowTime(shown);
}

} // namespace workbench
