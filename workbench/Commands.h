// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows' controls do, the same in every front-end: which
// command each button and menu item runs, the colours of the colour box's
// items, and the help text with the web page's address. A front-end only
// finds its controls by their names in the .ui files.
#pragma once

#include "Graphics.h"

#include <string>
#include <string_view>
#include <vector>

namespace workbench {

// The web page the web command opens, and the help text shows.
inline constexpr std::string_view webAddress = KVADREL_WEB_ADDRESS;

// The main window's commands, named as its handlers.
enum class Command { Generuj, go_up, go_down, Prumer, Max, new_color, Konec, ShowHelp, WebShow };

// A control, by its object name, and the command it runs.
template <typename C> struct Binding {
    std::string_view control;
    C command;
};

// Which command each button and menu item (and so its shortcut) runs.
inline constexpr Binding<Command> commands[] = {
    { "Button1", Command::Generuj },
    { "Button2", Command::go_up },
    { "Button3", Command::go_down },
    { "Button6", Command::Prumer },
    { "Button5", Command::Max },
    { "Button4", Command::new_color },
    { "Generuj1", Command::Generuj },
    { "Sestupn1", Command::go_down },
    { "Vzestupn1", Command::go_up },
    { "Akce11", Command::Prumer },
    { "Akce21", Command::Max },
    { "Konec1", Command::Konec },
    { "Npovda2", Command::ShowHelp },
    { "Web1", Command::WebShow },
};

// The member of a front-end's main window that runs `command`: every
// front-end names its handlers as the commands are named.
template <typename Form> auto handlerOf(Command command) -> decltype(&Form::Generuj)
{
    switch (command) {
    case Command::Generuj:
        return &Form::Generuj;
    case Command::go_up:
        return &Form::go_up;
    case Command::go_down:
        return &Form::go_down;
    case Command::Prumer:
        return &Form::Prumer;
    case Command::Max:
        return &Form::Max;
    case Command::new_color:
        return &Form::new_color;
    case Command::Konec:
        return &Form::Konec;
    case Command::ShowHelp:
        return &Form::ShowHelp;
    case Command::WebShow:
        return &Form::WebShow;
    }
    return nullptr;
}

// The help window's buttons: Zpět closes it, Web runs the web command.
enum class HelpCommand { Konec, WebShow };

inline constexpr Binding<HelpCommand> helpCommands[] = {
    { "Button1", HelpCommand::Konec },
    { "Button9", HelpCommand::WebShow },
};

// The member of a front-end's help window that runs `command`.
template <typename Form> auto handlerOf(HelpCommand command) -> decltype(&Form::Konec)
{
    return command == HelpCommand::Konec ? &Form::Konec : &Form::WebShow;
}

// The colours of the colour box's items, in item order.
inline constexpr vcl::TColor itemColors[]
    = { vcl::clBlack, vcl::clMaroon, vcl::clGreen, vcl::clOlive, vcl::clTeal, vcl::clPurple, vcl::clNavy };

// The colour box's item that `text` names, in either case: the item's text
// ("z - zelená") or its letter alone, as the box's hint gives it
// ("Z = zelená"); spaces around it do not count. -1 where it names none.
// Texts are UTF-8.
int NamedItem(std::string_view text, const std::vector<std::string>& items);

// The help text as shown: the description's first %1 replaced by the web
// page's address, the rest as it is.
inline std::string HelpText(std::string text)
{
    if (const auto mark = text.find("%1"); mark != std::string::npos)
        text.replace(mark, 2, webAddress);
    return text;
}

} // namespace workbench
