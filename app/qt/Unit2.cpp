// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "Commands.h"
#include "Forms.h"
#include "Unit1.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
{
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    move(192, 110);

    // The help text shows the same address that the web command opens.
    ui.Memo1->setPlainText(QString::fromStdString(workbench::HelpText(ui.Memo1->toPlainText().toStdString())));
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
