// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: a short manual, a button that closes it and one that
// opens the web page.
#pragma once

#include "ui_Unit2.h"

#include <QDialog>

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm2)

    void Konec(QObject* Sender);
    void WebShow(QObject* Sender);

    Ui::TForm2 ui;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintHelpText();
};

extern TForm2* Form2;
