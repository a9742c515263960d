// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An in-memory line list for driving the workbench without windows.
#pragma once

#include "Workbench.h"

#include <string>
#include <vector>

struct StringList final : workbench::TStrings {
    std::vector<std::string> lines;

    void Add(const std::string& text) override { lines.push_back(text); }
    std::string Get(int index) const override { return lines.at(index); }
    void Put(int index, const std::string& text) override { lines.at(index) = text; }
    int Count() const override { return static_cast<int>(lines.size()); }
};
