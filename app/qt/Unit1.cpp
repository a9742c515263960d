// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Accessible.h"
#include "Commands.h"
#include "Forms.h"
#include "MemoLines.h"
#include "Translate.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

TForm1* Form1 = nullptr;

namespace {

QString text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The main window as the core sees it.
class TForm1::CoreView final : public workbench::TFormView<TForm1> {
public:
    using TFormView::TFormView;

    std::unique_ptr<workbench::TStrings> Lines(workbench::List list) override
    {
        return std::make_unique<MemoLines>(list == workbench::List::Inp ? form.ui.mInp : form.ui.mOut);
    }

    std::string ColourText() override { return form.ui.sColor->currentText().toStdString(); }

    std::vector<std::string> ColourItems() override
    {
        std::vector<std::string> items;
        items.reserve(form.ui.sColor->count());
        for (int i = 0; i < form.ui.sColor->count(); ++i)
            items.push_back(form.ui.sColor->itemText(i).toStdString());
        return items;
    }

    void ShowColourItem(int item) override
    {
        form.ui.sColor->setCurrentIndex(item);
        form.ui.sColor->setEditText(form.ui.sColor->itemText(item));
    }

    void PaintLists(vcl::TColor color) override
    {
        form.listColor = color;
        form.paintLists();
    }

    void ShowMaximum(const std::string& maximum, const std::string& description) override
    {
        Form3->ui.lMax->setText(text(maximum));
        // Said as the window opens, as a dialog's description is.
        Form3->setAccessibleDescription(text(description));
        Form3->exec();
    }

    void OpenHelp() override
    {
        // show() alone does nothing for a minimised window, which is still visible.
        Form2->setWindowState(Form2->windowState() & ~Qt::WindowMinimized);
        Form2->show();
        Form2->raise();
        Form2->activateWindow();
    }

    void OpenWebPage(std::string_view address) override
    {
        vcl::OpenWebPage(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
    }

    void Quit() override { form.close(); }

    void Announce(const std::string& text) override { form.announcer->Announce(QString::fromStdString(text)); }

    std::string ShownTime() override { return form.ui.lTime->text().toStdString(); }

    // A label is read by its text: "Čas:" and the time beside it.
    void ShowTime(const std::string& time) override { form.ui.lTime->setText(text(time)); }
};

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , TMainWindow(std::make_unique<CoreView>(*this))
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
    makeStatusStrip();

    for (const auto& [name, command] : workbench::commands) {
        QObject* control = findChild<QObject*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        const auto handler = workbench::handlerOf<TForm1>(command);
        const auto run = [this, control, handler] { (this->*handler)(control); };
        if (auto* button = qobject_cast<QPushButton*>(control))
            connect(button, &QPushButton::clicked, this, vcl::Guarded(run));
        else if (auto* item = qobject_cast<QAction*>(control))
            connect(item, &QAction::triggered, this, vcl::Guarded(run));
    }
    // F10 enters the menu bar, as Alt alone does.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
        [this] { vcl::Application->EnterMenuBar(this); });

    // The colour box starts with a text that is none of its items.
    ui.sColor->setCurrentIndex(-1);
    ui.sColor->setEditText(text(vcl::Translate("TForm1", "Barva")));
    // Qt names an editable box by its text on Linux, and screen readers name
    // it by its label: one that names it to them, never shown.
    auto* colourLabel = new QLabel(ui.sColor->accessibleName(), ui.client);
    colourLabel->setBuddy(ui.sColor);
    colourLabel->hide();
    // Its list is as wide as its widest item, wider than the box itself.
    QAbstractItemView* list = ui.sColor->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
    // A text typed in it that names an item becomes that item when the typing ends.
    connect(ui.sColor->lineEdit(), &QLineEdit::editingFinished, this,
        vcl::Guarded([this] { workbench::SelectNamedColour(View()); }));

    // The editable colour box claims Ctrl+Ins and Shift+Ins (copy, paste)
    // before the menu sees them; the window's shortcuts come first.
    ui.sColor->installEventFilter(this);

    Timer1->setInterval(workbench::TClock::interval);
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

// The labels at the window's foot, on a strip above the bevels that frame
// them, are what screen readers find as the status bar; the strip also
// carries the announcer.
void TForm1::makeStatusStrip()
{
    auto* strip = new vcl::TStatusStrip(ui.client);
    const QRect area = ui.Bevel2->geometry().united(ui.Bevel1->geometry());
    strip->setGeometry(area);
    for (QLabel* label : { ui.Label3, ui.Label2, ui.lTime }) {
        const QPoint at = label->pos() - area.topLeft();
        label->setParent(strip);
        label->move(at);
        label->show();
    }
    announcer = new vcl::TAnnouncer(strip);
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
