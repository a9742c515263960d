// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the two number lists, the command buttons, the colour
// choice, the menu and the status strip with the clock.
#pragma once

#include "Graphics.h"
#include "Interaction.h"
#include "ui_Unit1.h"

#include <QMainWindow>

#include <optional>

class QTimer;

namespace vcl {
class TAnnouncer;
}

class TForm1 : public QMainWindow, public workbench::TMainWindow<QObject*> {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm1)

    Ui::TForm1 ui;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class CoreView; // the window as the core sees it

    void paintLists();
    void makeStatusStrip();

    std::optional<vcl::TColor> listColor; // none until "Barva" applies one
    vcl::TAnnouncer* announcer = nullptr;
};

extern TForm1* Form1;
