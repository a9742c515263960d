// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Forms.h"
#include "MemoLines.h"
#include "SysUtils.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Workbench.h"

#include <QKeyEvent>
#include <QLayout>
#include <QTimer>

TForm1* Form1 = nullptr;

namespace {

using Handler = void (TForm1::*)(QObject*);

// The colours of the colour box's items, in item order.
constexpr vcl::TColor itemColors[]
    = { vcl::clBlack, vcl::clMaroon, vcl::clGreen, vcl::clOlive, vcl::clTeal, vcl::clPurple, vcl::clNavy };

QString text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

TForm1::TForm1()
    : Timer1(new QTimer(this))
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

    const std::pair<QPushButton*, Handler> buttons[] = {
        { ui.Button1, &TForm1::Generuj },
        { ui.Button2, &TForm1::go_up },
        { ui.Button3, &TForm1::go_down },
        { ui.Button6, &TForm1::Prumer },
        { ui.Button5, &TForm1::Max },
        { ui.Button4, &TForm1::new_color },
    };
    // Each binding captured by a name of its own: clang 14 (clang-tidy) cannot
    // capture a structured binding.
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this,
            [this, sender = button, handler = handler] { (this->*handler)(sender); });

    const std::pair<QAction*, Handler> items[] = {
        { ui.Generuj1, &TForm1::Generuj },
        { ui.Sestupn1, &TForm1::go_down },
        { ui.Vzestupn1, &TForm1::go_up },
        { ui.Akce11, &TForm1::Prumer },
        { ui.Akce21, &TForm1::Max },
        { ui.Konec1, &TForm1::Konec },
        { ui.Npovda2, &TForm1::ShowHelp },
        { ui.Web1, &TForm1::WebShow },
    };
    for (const auto& [item, handler] : items)
        connect(
            item, &QAction::triggered, this, [this, sender = item, handler = handler] { (this->*handler)(sender); });

    // The colour box starts with a text that is none of its items.
    ui.sColor->setCurrentIndex(-1);
    ui.sColor->setEditText(QStringLiteral("Barva"));

    // The editable colour box claims Ctrl+Ins and Shift+Ins (copy, paste)
    // before the menu sees them; the window's shortcuts come first.
    ui.sColor->installEventFilter(this);

    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { delejCas(Timer1); });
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
    // The selected item is the one whose text stands in the box; typed text
    // that is no item selects nothing.
    const int ItemIndex = ui.sColor->findText(ui.sColor->currentText());
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(std::size(itemColors)))
        return;
    vcl::SetFontColor(ui.mInp, itemColors[ItemIndex]);
    vcl::SetFontColor(ui.mOut, itemColors[ItemIndex]);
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
    vcl::OpenWebPage(QStringLiteral(KVADREL_WEB_ADDRESS));
}

void TForm1::ShowHelp(QObject*)
{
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
