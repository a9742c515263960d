// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "Commands.h"
#include "Forms.h"
#include "Unit1.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    move(192, 110);

    // The help text shows the same address that the web command opens.
    ui.Memo1->setPlainText(QString::fromStdString(workbench::HelpText(ui.Memo1->toPlainText().toStdString())));
    paintHelpText();

    for (const auto& [name, command] : workbench::helpCommands) {
        auto* button = findChild<QPushButton*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        const auto handler = workbench::handlerOf<TForm2>(command);
        connect(
            button, &QPushButton::clicked, this, vcl::Guarded([this, button, handler] { (this->*handler)(button); }));
    }
}

void TForm2::Konec(QObject*)
{
    close();
}

void TForm2::WebShow(QObject*)
{
    Form1->WebShow(Form1->ui.Web1);
}

// The help text on the scroll-bar grey it was designed with (the palette's
// Midlight), where the theme's text is readable on it; otherwise (a dark
// theme's Midlight is light) on the theme's own text background.
void TForm2::paintHelpText()
{
    const QPalette theme = QApplication::palette(ui.Memo1);
    QPalette palette;
    if (vcl::Contrast(theme.color(QPalette::Midlight), theme.color(QPalette::Text)) >= 4.5)
        palette.setColor(QPalette::Base, theme.color(QPalette::Midlight));
    ui.Memo1->setPalette(palette);
}

void TForm2::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        paintHelpText();
}

// The help text, first in the tab order, has the focus whenever the window opens.
void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui.Memo1->setFocus();
}
