// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "Forms.h"
#include "Interaction.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    move(192, 107);
    vcl::SetFontColor(ui.Label1, workbench::maximumCaptionColor);
    vcl::SetFontColor(ui.lMax, workbench::maximumColor);
    paintBackground();
}

// Purple and red were designed for a light button face: in a dark theme the
// window keeps that light face (purple on the theme's dark grey is 1.6:1).
void TForm3::paintBackground()
{
    QPalette palette;
    if (vcl::IsDark(QApplication::palette(this)))
        palette.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(palette);
}

void TForm3::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        paintBackground();
}

// The caption label sizes itself to its text when the window is shown,
// not at start-up: measuring it loads a font that nothing else on the main
// window uses.
void TForm3::showEvent(QShowEvent* event)
{
    ui.Label1->adjustSize();
    QDialog::showEvent(event);
}
