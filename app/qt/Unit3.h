// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Maximum window: the maximum in large red type, shown modally.
#pragma once

#include "ui_Unit3.h"

#include <QDialog>

class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm3)

    Ui::TForm3 ui;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintBackground();
};

extern TForm3* Form3;
