// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows a list (a read-only text area of the page) to the workbench as its
// line list.
#pragma once

#include "Page.h"
#include "Workbench.h"

#include <string>
#include <vector>

class TextLines final : public workbench::TStrings {
public:
    // Reads the list's lines; an empty list has none.
    explicit TextLines(vcl::TElement area);
    // The page gets the lines in one write, when the command is done.
    ~TextLines() override;
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    void Add(const std::string& text) override;
    std::string Get(int index) const override;
    void Put(int index, const std::string& text) override;
    int Count() const override;

private:
    const vcl::TElement area;
    std::vector<std::string> lines;
    bool changed = false;
};
