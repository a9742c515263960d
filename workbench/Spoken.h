// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told, in the same words on every front-end: a
// command's result once it has run (said once, after what is being read,
// so that nobody has to look for it in the lists), and what the Maximum
// window says when it opens. A person who sees the lists sees none of it.
#pragma once

#include "Commands.h"

#include <string>
#include <string_view>

namespace workbench {

// After Generuj, an ordering or Průměr, its result from the table as the
// command left it: the first numbers, or the average. Empty for the
// other commands, which say what they do in a window of their own.
std::string Announcement(Command command);

// After Barva: the colour the lists now have, from the colour box's item
// ("Z - zelená"); an empty item says that no colour is chosen.
std::string ColourAnnouncement(std::string_view item);

// The Maximum window's text as one line, with the maximum shown.
std::string MaximumDescription(std::string_view maximum);

} // namespace workbench
