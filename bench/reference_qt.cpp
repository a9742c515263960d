// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kvadrel's start-up written by hand in plain Qt: the same three windows with
// the same widgets, texts, icon, menu and timer, each font given once in code
// by its family list and pixel height, each list filled with one text, the
// help text set once. What Kvadrel's start-up is measured against: the work
// a careful hand-written program does before its main window is mapped.
// No behaviour beyond the clock; the windows are built, not wired up.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <clocale>
#include <ctime>

namespace {

// Sizes in pixels keep the text the same height whatever the screen's dpi. Families are tried in
// order, a later one standing in for one not installed. Bold and italic are set even when false,
// so a widget given this font does not inherit them from its parent.
QFont font(const QStringList& families, int pixels, bool bold = false, bool italic = false)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Built before main runs, so before the QApplication exists. That suits plain strings; the fonts
// themselves are made from them only inside main.
const QStringList windowFamilies = { "MS Sans Serif", "Liberation Sans", "DejaVu Sans" };
const QStringList arialFamilies = { "Arial", "Liberation Sans" };

// CustomizeWindowHint drops the default decorations, so a dialog gets just the title, system menu
// and close button named here.
constexpr Qt::WindowFlags dialogFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The parent owns the returned memo. The order matters in one place: setReadOnly replaces the
// interaction flags, so the flags that add keyboard selection must be set after it. Undo is turned
// off before the text goes in, so filling the list records no history.
QPlainTextEdit* list(QWidget* parent, int x, const QString& name, const QString& text)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setGeometry(x, 8, 153, 217);
    memo->setFont(font(arialFamilies, 13, true));
    memo->setAccessibleName(name);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setUndoRedoEnabled(false);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    memo->setPlainText(text);
    return memo;
}

// Every strip label sits at y 233 and is 13 high, which leaves one pixel above and below inside
// the bevels at y 232, 15 high. The parent owns it.
QLabel* stripLabel(QWidget* parent, int x, int width, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, 233, width, 13);
    label->setFont(font(arialFamilies, 11, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// An ampersand in the text marks the next letter as the Alt mnemonic. The parent owns the button,
// so callers may ignore the result.
QPushButton* button(QWidget* parent, int x, int y, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(x, y, 75, 25);
    return button;
}

// An empty key sequence means no shortcut. The window owns the action, because adding an existing
// action to a menu does not pass ownership to that menu.
QAction* action(QWidget* window, const QString& text, const QKeySequence& shortcut = {})
{
    auto* action = new QAction(text, window);
    action->setShortcut(shortcut);
    return action;
}

QString timeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[64];
    // The buffer goes in as a pointer, so its bytes are read only after strftime has filled it.
    // The count strftime returns is the length; it is 0 if the text does not fit, which gives an
    // empty string.
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(std::strftime(buffer, sizeof buffer, "%X", &local)));
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before any widget and outlive them all. As the first local it is destroyed last,
    // after the windows and the timer.
    QApplication application(argc, argv);
    // Closing the last window does not end exec() with this off.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(QIcon(QStringLiteral(":/kvadrel-32.png")));
    application.setDesktopFileName(QStringLiteral("cz.kvadrel.Kvadrel"));
    std::localeconv();

    // The main window.
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Kvadrel"));
    main.setFont(font(windowFamilies, 11));
    main.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(&main);
    // The size is fixed on the client area, not on the window, since the menu bar's height depends
    // on style and font and comes on top.
    client->setFixedSize(410, 248);
    main.setCentralWidget(client);
    // The bevels cover x 2 to 286 and 288 to 408, a one-pixel gap between them. They are created
    // before the labels, so the labels are stacked above them.
    for (auto [x, width] : { std::pair { 2, 285 }, std::pair { 288, 121 } }) {
        auto* bevel = new QFrame(client);
        bevel->setGeometry(x, 232, width, 15);
        bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    // The placeholder stays until the timer's first tick, about 100 ms into the event loop.
    QLabel* clock = stripLabel(client, 360, 42, QStringLiteral("24:00:00"));
    clock->setAccessibleName(QStringLiteral("Čas"));
    QFont clockFont = clock->font();
    // A quarter pixel less after each character takes about two pixels off an eight-character time
    // in a 42-pixel label.
    clockFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.25);
    clock->setFont(clockFont);
    stripLabel(client, 296, 25, QStringLiteral("Čas:"));
    stripLabel(client, 8, 117, QStringLiteral("© 2026 tým Kvadrelu"));
    QPlainTextEdit* inp = list(
        client, 8, QStringLiteral("Vstupní čísla"), QStringLiteral("10\n3\n334\n33\n355\n216\n536\n195\n699\n948"));
    // The array is kept for the tab order below, where the last button, index 5, is the link to
    // the colour box.
    QPushButton* buttons[] = {
        button(client, 168, 8, QStringLiteral("&Generuj")),
        button(client, 168, 40, QStringLiteral("&Vzestupně")),
        button(client, 168, 72, QStringLiteral("&Sestupně")),
        button(client, 168, 104, QStringLiteral("&Průměr")),
        button(client, 168, 136, QStringLiteral("&Maximum")),
        button(client, 168, 168, QStringLiteral("&Barva")),
    };
    auto* colour = new QComboBox(client);
    colour->setGeometry(168, 200, 73, 21);
    colour->setAccessibleName(QStringLiteral("Barva čísel"));
    colour->setToolTip(QStringLiteral("C = černá, H = hnědá, Z = zelená, O = olovová, T = modro-zelená, "
                                      "F = fialová, M = Tmavě modrá"));
    colour->setEditable(true);
    colour->setInsertPolicy(QComboBox::NoInsert);
    colour->addItems({ QStringLiteral("C - černá"), QStringLiteral("H - hnědá"), QStringLiteral("Z - zelená"),
        QStringLiteral("O - olivová"), QStringLiteral("T - modro-zelená"), QStringLiteral("F - fialová"),
        QStringLiteral("M - tmavě modrá") });
    // Adding items to an empty box selects the first one. Clearing the selection also clears the
    // edit field, so the start text has to be set afterwards, and it needs the box to be editable
    // already.
    colour->setCurrentIndex(-1);
    colour->setEditText(QStringLiteral("Barva"));
    // Ten lines of one space each, so this list has as many lines as the input list.
    QPlainTextEdit* out = list(client, 252, QStringLiteral("Výsledek"), QStringLiteral(" \n \n \n \n \n \n \n \n \n "));
    // Tab order otherwise follows creation, which would put the input list first. These three
    // calls chain it as the six buttons, colour box, input list, output list.
    QWidget::setTabOrder(buttons[5], colour);
    QWidget::setTabOrder(colour, inp);
    QWidget::setTabOrder(inp, out);

    // The first call to menuBar() creates the bar, and the window owns it.
    QMenuBar* menu = main.menuBar();
    QMenu* actions = menu->addMenu(QStringLiteral("&Akce"));
    actions->addAction(action(&main, QStringLiteral("&Generuj"), Qt::CTRL | Qt::Key_G));
    actions->addSeparator();
    actions->addAction(action(&main, QStringLiteral("&Sestupně"), Qt::SHIFT | Qt::Key_Insert));
    actions->addAction(action(&main, QStringLiteral("&Vzestupně"), Qt::CTRL | Qt::Key_Insert));
    actions->addSeparator();
    actions->addAction(action(&main, QStringLiteral("&Průměr")));
    actions->addAction(action(&main, QStringLiteral("&Maximum")));
    // Added to the bar itself, so it is a direct command with no submenu.
    menu->addAction(action(&main, QStringLiteral("&Konec")));
    QMenu* help = menu->addMenu(QStringLiteral("&Nápověda"));
    help->addAction(action(&main, QStringLiteral("&Nápověda"), Qt::Key_F1));
    help->addSeparator();
    help->addAction(action(&main, QStringLiteral("&Web"), Qt::Key_F2));
    // The window takes the layout's size hint, the 410 by 248 client plus the menu bar, and cannot
    // be resized by the user.
    main.layout()->setSizeConstraint(QLayout::SetFixedSize);
    main.move(194, 110);

    QTimer timer;
    timer.setInterval(100);
    // Passing the label as context drops the connection when the label is destroyed, so the lambda
    // cannot run with a dangling pointer. Ticks arrive only once exec() runs.
    QObject::connect(&timer, &QTimer::timeout, clock, [clock] { clock->setText(timeText()); });
    timer.start();

    // The help window.
    QDialog helpWindow;
    helpWindow.setWindowTitle(QStringLiteral("Nápověda"));
    // Controls in this dialog that set no font of their own inherit this one.
    helpWindow.setFont(font(windowFamilies, 11));
    helpWindow.setWindowFlags(dialogFlags);
    auto* manual = new QPlainTextEdit(&helpWindow);
    manual->setGeometry(8, 8, 369, 161);
    manual->setAccessibleName(QStringLiteral("Nápověda"));
    manual->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    manual->setUndoRedoEnabled(false);
    // Lines keep their own breaks and leading blanks, which align the text's columns; wrapping
    // would upset them.
    manual->setLineWrapMode(QPlainTextEdit::NoWrap);
    manual->setReadOnly(true);
    // After setReadOnly for the same reason as in list().
    manual->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    manual->setPlainText(QStringLiteral("Aplikace:   Kvadrel\n"
                                        "Autor:        tým vývojářů Kvadrelu\n"
                                        "                 svobodný program pro Linux a Windows (GNU GPL 3+)\n"
                                        "                 Novinky a připomínky najdete na webu:\n"
                                        "                 https://kvadrel.cz/\n"
                                        "Návod:     1) Stiskněte tlačítko \"Generuj\" -> Je vypsáno 10 číslic\n"
                                        "                     od  0 do 999\n"
                                        "                 2) Stiskněte tlačítko \"Sestupně\" -> Čísla jsou v druhém \n"
                                        "                     MemoBoxu setřízené\n"
                                        "                 3) Stiskněte tlačítko \"Vzestupně\" -> Čísla jsou v druhém \n"
                                        "                     MemoBoxu setřízené\n"
                                        "                 4) Zvolte barvu (C = černá, H = hnědá, Z = zelená,\n"
                                        "                     O = olovová, T = modro-zelená, F = fialová,\n"
                                        "                     M = Tmavě modrá ) a stiskněte tlačítko \"Barva\"\n"
                                        "                     "));
    // Works on a copy, which takes effect only through setPalette. Base is the text area's
    // background; borrowing Midlight from the same palette keeps it in step with the desktop's
    // colours.
    QPalette palette = manual->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Midlight));
    manual->setPalette(palette);
    // The default button is the one Enter presses in a dialog.
    button(&helpWindow, 96, 180, QStringLiteral("&Zpět"))->setDefault(true);
    button(&helpWindow, 208, 180, QStringLiteral("&Web"));
    // The dialog has no layout: its children stand at fixed coordinates, so its size is given
    // directly.
    helpWindow.setFixedSize(381, 208);
    helpWindow.move(192, 110);

    // The Maximum window.
    QDialog maximumWindow;
    maximumWindow.setWindowTitle(QStringLiteral("Maximum"));
    maximumWindow.setFont(font(windowFamilies, 11));
    maximumWindow.setWindowFlags(dialogFlags);
    auto* caption = new QLabel(QStringLiteral("Maximum:"), &maximumWindow);
    caption->setGeometry(56, 16, 79, 18);
    caption->setFont(font(arialFamilies, 16, true, true));
    auto* maximum = new QLabel(QStringLiteral("999"), &maximumWindow);
    maximum->setGeometry(40, 40, 117, 90);
    maximum->setFont(font({ "Comic Sans MS", "Comic Neue" }, 64, true));
    maximum->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Qt::red is wrapped in QColor so that both pairs have the same type, which the braced list
    // needs to be deduced.
    for (auto [label, color] :
        { std::pair { caption, QColor(0x80, 0, 0x80) }, std::pair { maximum, QColor(Qt::red) } }) {
        QPalette palette = label->palette();
        // WindowText is the role a QLabel draws its text with.
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    maximumWindow.setFixedSize(194, 144);
    maximumWindow.move(192, 107);

    // Only the main window is shown. The two dialogs are fully built but stay hidden, so their
    // cost is construction without mapping.
    main.show();
    return application.exec();
}
