// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the fuzz targets share: the rules stated apart from the program's
// code, and a broken rule that ends the run the way a crash does, so that
// libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// `rule` says what broke; it is only called then, as the targets run
// millions of times.
template <typename Rule> void require(bool holds, Rule rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", std::string(rule()).c_str());
        std::abort();
    }
}

// The text in quotes, its control bytes, quotes and backslashes escaped as
// in C++ source, to show an input that holds any byte.
inline std::string quoted(const std::string& text)
{
    std::string shown = "\"";
    for (const unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F && c != '"' && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
        }
    }
    return shown + '"';
}

// A whole number as text: blanks around, one sign at most, decimal digits,
// a value that fits an int. False for any other text.
inline bool readWholeNumber(const std::string& text, long long& value)
{
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    const std::size_t last = text.find_last_not_of(' ');
    bool negative = false;
    if (text[first] == '+' || text[first] == '-')
        negative = text[first++] == '-';
    if (first > last)
        return false;
    value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL)
            return false;
    }
    if (negative)
        value = -value;
    return value >= -2147483648LL && value <= 2147483647LL;
}
