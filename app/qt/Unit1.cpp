// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Commands.h"
#include "Forms.h"
#include "MemoLines.h"
#include "SysUtils.h"
#include "Translate.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Workbench.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>

TForm1* Form1 = nullptr;

namespace {

using Handler = void (TForm1::*)(QObject*);

QString text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , Timer1(new QTimer(this))
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(194, 110);
    // Hinted Arial fits a time of day such as 05:08:45 into the clock's 42
    // pixels; the stand-in's unhinted advances come to 44, so its letters
    // stand a quarter of a pixel closer and the seconds are not cut off.
    QFont clockFont = ui.lTime->font();
    clockFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.25);
    ui.lTime->setFont(clockFont);
    for (QLabel* label : { ui.Label3, ui.Label2, ui.lTime })
        label->raise(); // above the bevels that frame the strip

    for (const auto& [name, command] : workbench::commands) {
        QObject* control = findChild<QObject*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        const Handler handler = workbench::handlerOf<TForm1>(command);
        if (auto* button = qobject_cast<QPushButton*>(control))
            connect(button, &QPushButton::clicked, this,
                vcl::Guarded([this, button, handler] { (this->*handler)(button); }));
        else if (auto* item = qobject_cast<QAction*>(control))
            connect(item, &QAction::triggered, this, vcl::Guarded([this, item, handler] { (this->*handler)(item); }));
    }

    // The colour box starts with a text that is none of its items.
    ui.sColor->setCurrentIndex(-1);
    ui.sColor->setEditText(text(vcl::Translate("TForm1", "Barva")));
    // Its list is as wide as its widest item, wider than the box itself.
    QAbstractItemView* list = ui.sColor->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
    // A text typed in it that names an item becomes that item when the typing ends.
    connect(ui.sColor->lineEdit(), &QLineEdit::editingFinished, this, vcl::Guarded([this] { selectNamedColour(); }));

    // The editable colour box claims Ctrl+Ins and Shift+Ins (copy, paste)
    // before the menu sees them; the window's shortcuts come first.
    ui.sColor->installEventFilter(this);

    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, vcl::Guarded([this] { delejCas(Timer1); }));
    Timer1->start();

    napln(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* item : findChildren<QAction*>()) {
            if (item->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::delejCas(QObject*)
{
    const QString shown = text(vcl::TimeToStr(vcl::Time()));
    ui.lTime->setText(shown);
    // The clock's accessible name is "Čas", which hides its text from screen
    // readers; they read the time as its description. Set once a second, not
    // on every tick, so that the accessibility bus hears one change a second.
    if (ui.lTime->accessibleDescription() != shown)
        ui.lTime->setAccessibleDescription(shown);
}

void TForm1::Generuj(QObject*)
{
    MemoLines inp(ui.mInp);
    workbench::Generuj(inp);
}

void TForm1::napln(QObject*)
{
    MemoLines inp(ui.mInp);
    MemoLines out(ui.mOut);
    workbench::napln(inp, out);
}

void TForm1::new_color(QObject*)
{
    const int ItemIndex = selectNamedColour();
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(std::size(workbench::itemColors)))
        return;
    listColor = workbench::itemColors[ItemIndex];
    paintLists();
}

// The lists in the chosen colour. The colours were designed for a white list,
// and most are unreadable on a dark one (navy on dark grey is 1:1): in a dark
// theme a list that shows one keeps the designed white background. Until a
// colour is chosen the lists are the theme's own, as are the other roles.
void TForm1::paintLists()
{
    if (!listColor)
        return;
    QPalette palette;
    palette.setColor(QPalette::Text, vcl::ToQColor(*listColor));
    palette.setColor(QPalette::WindowText, vcl::ToQColor(*listColor));
    if (vcl::IsDark(QApplication::palette(ui.mInp)))
        palette.setColor(QPalette::Base, Qt::white);
    ui.mInp->setPalette(palette);
    ui.mOut->setPalette(palette);
}

// The user may switch between a light and a dark theme while Kvadrel runs.
void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        paintLists();
}

// The colour box's item that its text names, in either case: the item's text
// ("z - zelená", as typing z completes it) or its letter alone, as the box's
// hint gives it ("Z = zelená"). That item is selected and the box shows its
// own text. A text that names no item selects nothing: -1.
int TForm1::selectNamedColour()
{
    QComboBox* box = ui.sColor;
    const QString named = box->currentText().trimmed();
    for (int i = 0; i < box->count(); ++i) {
        const QString item = box->itemText(i);
        if (named.compare(item, Qt::CaseInsensitive) == 0
            || (named.size() == 1 && item.startsWith(named, Qt::CaseInsensitive))) {
            box->setCurrentIndex(i);
            box->setEditText(item);
            return i;
        }
    }
    return -1;
}

void TForm1::go_up(QObject*)
{
    MemoLines inp(ui.mInp);
    MemoLines out(ui.mOut);
    workbench::go_up(inp, out);
}

void TForm1::go_down(QObject*)
{
    MemoLines inp(ui.mInp);
    MemoLines out(ui.mOut);
    workbench::go_down(inp, out);
}

void TForm1::Konec(QObject*)
{
    close();
}

void TForm1::WebShow(QObject*)
{
    vcl::OpenWebPage(text(std::string(workbench::webAddress)));
}

void TForm1::ShowHelp(QObject*)
{
    // show() alone does nothing for a minimised window, which is still visible.
    Form2->setWindowState(Form2->windowState() & ~Qt::WindowMinimized);
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Prumer(QObject*)
{
    MemoLines out(ui.mOut);
    workbench::Prumer(out);
}

void TForm1::Max(QObject*)
{
    MemoLines out(ui.mOut);
    Form3->ui.lMax->setText(text(workbench::Max(out)));
    Form3->exec();
}
