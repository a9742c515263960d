// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "Forms.h"
#include "Unit1.h"

#include <QTextCursor>
#include <QTextDocument>

TForm2* Form2 = nullptr;

TForm2::TForm2()
{
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    move(192, 110);

    // The help text shows the same address that the web command opens, in
    // place of the description's %1; the rest of the text stays as it is.
    // One edit block, so that the hidden window lays out nothing here.
    if (QTextCursor address = ui.Memo1->document()->find(QStringLiteral("%1")); !address.isNull()) {
        address.beginEditBlock();
        address.insertText(QStringLiteral(KVADREL_WEB_ADDRESS));
        address.endEditBlock();
    }
    QPalette palette = ui.Memo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Midlight));
    ui.Memo1->setPalette(palette);

    connect(ui.Button1, &QPushButton::clicked, this, [this] { Konec(ui.Button1); });
    connect(ui.Button9, &QPushButton::clicked, this, [this] { WebShow(ui.Button9); });
}

void TForm2::Konec(QObject*)
{
    close();
}

void TForm2::WebShow(QObject*)
{
    Form1->WebShow(Form1->ui.Web1);
}

// The help text, first in the tab order, has the focus whenever the window opens.
void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui.Memo1->setFocus();
}
