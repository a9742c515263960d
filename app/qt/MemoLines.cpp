// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Presents the memo's document as an indexed list in which each text block is one line. Nothing is
// cached, so reads and writes go straight to the document, which has to outlive this object.
// BeginUpdate and EndUpdate may nest; updates counts the open ones, and the destructor closes
// those that remain.
MemoLines::MemoLines(QPlainTextEdit* memo)
    : document(memo->document())
{
}

void MemoLines::Add(const std::string& text)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty())
        cursor.insertBlock();
    cursor.insertText(QString::fromStdString(text));
}

std::string MemoLines::Get(int index) const
{
    workbench::CheckIndex(*this, index);
    return document->findBlockByNumber(index).text().toStdString();
}

void MemoLines::Put(int index, const std::string& text)
{
    workbench::CheckIndex(*this, index);
    const QTextBlock block = document->findBlockByNumber(index);
    const QString line = QString::fromStdString(text);
    if (block.text() == line)
        return; // spares the list a relayout and repaint
    QTextCursor cursor(block);
    // The selection stops before the block's separator, so the replacement keeps the neighbouring
    // lines apart and their numbers unchanged.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line);
}

void MemoLines::BeginUpdate()
{
    // A temporary cursor is enough: the document, not the cursor, keeps the edit block open.
    QTextCursor(document).beginEditBlock();
    ++updates;
}

void MemoLines::EndUpdate()
{
    if (updates == 0)
        return;
    --updates;
    QTextCursor(document).endEditBlock();
}

// An update that a thrown exception left open still reaches the screen.
MemoLines::~MemoLines()
{
    while (updates > 0)
        EndUpdate();
}

int MemoLines::Count() const
{
    return document->isEmpty() ? 0 : document->blockCount();
}
