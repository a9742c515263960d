// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows a memo's lines to the workbench as its line list.
#pragma once

#include "Workbench.h"

#include <QtGlobal>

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
    // One edit of the document: the memo lays out and repaints once, at the end.
    void BeginUpdate() override;
    void EndUpdate() override;
    ~MemoLines() override;
    Q_DISABLE_COPY_MOVE(MemoLines)

private:
    QTextDocument* document;
    int updates = 0;
};
