// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor Kvadrel is measured against: a bare Qt Widgets window of the same
// client size (410x248 under a menu bar) holding the same kinds of widgets,
// with no behaviour except a 100 ms timer that sets a label to the time, as
// Kvadrel's clock does.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    auto* client = new QWidget(&window);
    client->setFixedSize(410, 248);
    window.setCentralWidget(client);

    const QString numbers = QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    for (int x : { 8, 252 }) {
        auto* list = new QPlainTextEdit(numbers, client);
        list->setReadOnly(true);
        list->setGeometry(x, 8, 153, 217);
    }
    for (int i = 0; i < 6; ++i)
        (new QPushButton(QStringLiteral("Button %1").arg(i + 1), client))->setGeometry(168, 8 + 32 * i, 75, 25);
    auto* combo = new QComboBox(client);
    combo->setEditable(true);
    combo->addItems({ QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") });
    combo->setGeometry(168, 200, 73, 21);
    for (auto [x, width] : { std::pair { 2, 285 }, std::pair { 288, 121 } }) {
        auto* bevel = new QFrame(client);
        bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bevel->setGeometry(x, 232, width, 15);
    }
    (new QLabel(QStringLiteral("Label"), client))->setGeometry(8, 233, 117, 13);
    (new QLabel(QStringLiteral("Time:"), client))->setGeometry(296, 233, 25, 13);
    auto* clock = new QLabel(client);
    clock->setGeometry(340, 233, 62, 13);

    QMenu* first = window.menuBar()->addMenu(QStringLiteral("&First"));
    for (const char* item : { "&One", "&Two", "T&hree", "&Four", "F&ive" })
        first->addAction(QString::fromLatin1(item));
    window.menuBar()->addAction(QStringLiteral("&Quit"));
    QMenu* second = window.menuBar()->addMenu(QStringLiteral("&Second"));
    second->addAction(QStringLiteral("&One"));
    second->addAction(QStringLiteral("&Two"));

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, clock,
        [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); });
    timer.start(100);

    window.show();
    return application.exec();
}
