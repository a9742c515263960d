// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number workbench: the table of ten numbers and the commands that
// compute on it. It reaches the two lists of the main window only through
// the line-list interface TStrings, and knows nothing of the window toolkit.
#pragma once

#include <cstdint>
#include <string>

namespace workbench {

// An ordered list of text lines, counted from 0: the operations the
// commands use on a list control.
class TStrings {
public:
    virtual ~TStrings() = default;
    virtual void Add(const std::string& text) = 0; // append a line
    virtual std::string Get(int index) const = 0; // read line i
    virtual void Put(int index, const std::string& text) = 0; // replace line i
    virtual int Count() const = 0;
    // Between the two, changes may reach the screen at once, at EndUpdate;
    // every operation still sees them as soon as it is made.
    virtual void BeginUpdate() { }
    virtual void EndUpdate() { }
};

// Throws vcl::Exception when `list` has no line `index`: what a line list's
// Get and Put do with an index out of range.
void CheckIndex(const TStrings& list, int index);

// Slots 0 to 9: the current numbers in drawn order. Slots 10 to 19: the
// numbers as the last ordering placed them.
using Table = std::int32_t[20];
extern Table cisla;

// The text of a line where no result stands: one space, not the empty text.
inline const std::string blankLine = " ";

// One number from 0 to 999, from the next value of the generator.
int draw();

// Draws ten numbers into the table, appending each to the input list and a
// blank line to the output list. Runs once, when the main window is created.
void napln(TStrings& inp, TStrings& out);

// Each command from here on either completes or leaves the table and both
// lists as they were and throws vcl::Exception: when a list has fewer than
// ten lines, or (the orderings) when a line of the input list is not a number
// from 0 to 999 (EConvertError).

// Draws ten new numbers and replaces the input list's lines with them; the
// output list is left as it is.
void Generuj(TStrings& inp);

// What an ordering writes into a slot it has taken: above (ascending) or
// below (descending) every number the table holds.
inline constexpr std::int16_t markerUp = 32767;
inline constexpr std::int16_t markerDown = -32768;

// The slot one round of an ordering takes from the current numbers of
// `table`: the lowest-indexed one holding the smallest (pickUp) or largest
// (pickDown) value, never one that holds the marker.
std::int16_t pickUp(const Table& table);
std::int16_t pickDown(const Table& table);

// Lists the current numbers in the output list, smallest first or largest
// first, then rebuilds the current numbers from the input list's text.
void go_up(TStrings& inp, TStrings& out);
void go_down(TStrings& inp, TStrings& out);

// The average of the current numbers in line 0 of the output list, the
// other lines blank.
void Prumer(TStrings& out);

// The average of the current numbers as Prumer writes it.
std::string Average();

// The maximum of the current numbers in line 0 of the output list, the other
// lines blank; also returns its text, for the Maximum window.
std::string Max(TStrings& out);

} // namespace workbench
