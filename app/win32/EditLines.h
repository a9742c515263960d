// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows an edit control's lines to the workbench as its line list.
#pragma once

#include "Workbench.h"

#include <windows.h>

// Every line in the edit ends in CR LF, so after the last line stands an
// empty one that is not counted. Lines are read and replaced in place
// through the edit's own line messages.
class EditLines final : public workbench::TStrings {
public:
    explicit EditLines(HWND edit)
        : edit(edit)
    {
    }

    void Add(const std::string& text) override;
    std::string Get(int index) const override;
    void Put(int index, const std::string& text) override;
    int Count() const override;

private:
    HWND edit;
};
