// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows a memo's lines to the workbench as its line list.
#pragma once

#include "Workbench.h"

class QPlainTextEdit;
class QTextDocument;

class MemoLines final : public workbench::TStrings {
public:
    explicit MemoLines(QPlainTextEdit* memo);

    // An empty memo has no lines; its first Add fills the one empty block that
    // a document always holds.
    void Add(const std::string& text) override;
    std::string Get(int index) const override;
    void Put(int index, const std::string& text) override;
    int Count() const override;

private:
    void checkIndex(int index) const;

    QTextDocument* document;
};
