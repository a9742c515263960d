// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text from the page's JavaScript to the program.
#pragma once

#include <string>

namespace vcl {

// Takes over a string that JavaScript copied to the heap (allocateUTF8,
// malloc's) and frees it; null is malloc's failure.
std::string AdoptUtf8(char* text);

} // namespace vcl
