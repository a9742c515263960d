// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers on Linux (Orca, through AT-SPI) are told beyond what
// Qt's widgets tell them: a window's strip as its status bar, a command's
// result once it has run, and the menu items' shortcuts in the form Orca
// reads them.
#pragma once

#include <QString>
#include <QWidget>

namespace vcl {

// Hands Qt the accessible interfaces below; once, before the windows are made.
void InstallAccessibility();

// A strip of a window, with the labels on it, that screen readers find as
// the window's status bar. It draws nothing itself.
class TStatusStrip : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// Has screen readers say a text once, as a notification on the status
// strip; a person who sees the window sees nothing of it (it has no size).
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);
    void Announce(const QString& text);
};

} // namespace vcl
