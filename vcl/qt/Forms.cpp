// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Forms.h"

#include "Accessible.h"
#include "Language.h"
#include "SysUtils.h"
#include "Translate.h"

#include <QDesktopServices>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace vcl {

TApplication* Application = nullptr;

void SetFontColor(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, ToQColor(color));
    palette.setColor(QPalette::WindowText, ToQColor(color));
    widget->setPalette(palette);
}

double Contrast(const QColor& a, const QColor& b)
{
    return Contrast(ToTColor(a), ToTColor(b));
}

bool IsDark(const QPalette& palette)
{
    return IsDark(ToTColor(palette.color(QPalette::Base)), ToTColor(palette.color(QPalette::Text)));
}

namespace {

    // Whether this machine has the family. For a family that is asked for
    // first and is missing, fontconfig sorts all its fonts to find fallbacks,
    // the dearest step in resolving a font: such a family is left out.
    bool installed(const QString& family)
    {
        // A family that two foundries ship is listed as "Family [Foundry]".
        static const QStringList families = [] {
            QStringList names = QFontDatabase::families();
            for (QString& name : names)
                name = name.section(QStringLiteral(" ["), 0, 0);
            return names;
        }();
        return families.contains(family, Qt::CaseInsensitive);
    }

    // The family, then its stand-ins from Debian's fonts-liberation,
    // fonts-comic-neue and fonts-dejavu-core, as far as they are installed.
    QStringList familiesFor(const QString& family)
    {
        QStringList families { family };
        if (family == u"Arial")
            families << QStringLiteral("Liberation Sans");
        else if (family == u"Comic Sans MS")
            families << QStringLiteral("Comic Neue");
        else if (family == u"MS Sans Serif")
            families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
        QStringList available;
        std::copy_if(families.cbegin(), families.cend(), std::back_inserter(available), installed);
        return available.isEmpty() ? families : available;
    }

    // A window description gives a font in points at 96 dpi, by one family.
    // The designed font is the same pixel height, whatever the screen's dpi,
    // and the family with its stand-ins. False for a font that is not a
    // description's (inherited, or already in pixels).
    bool useDesignedFont(QWidget* widget)
    {
        QFont font = widget->font();
        if (!widget->testAttribute(Qt::WA_SetFont) || font.pixelSize() > 0)
            return false;
        font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
        font.setFamilies(familiesFor(font.family()));
        widget->setFont(font);
        return true;
    }

    // Qt aborts the process when no platform plugin can open a display. While
    // the application object is built, its messages are held back: a fatal one
    // becomes one plain line and exit status 1; the rest are passed on after.
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    QList<HeldMessage> heldMessages;
    QtMessageHandler previousHandler = nullptr;

    // Qt's fatal message says only that no platform plugin could start; the
    // warning before it says why (a display that does not answer, a plugin
    // that does not exist). That reason, or the fatal message's first line.
    QString startupFailure(const QString& fatal)
    {
        for (auto held = heldMessages.crbegin(); held != heldMessages.crend(); ++held) {
            if (held->type == QtWarningMsg || held->type == QtCriticalMsg)
                return held->text.section(u'\n', 0, 0).trimmed();
        }
        return fatal.section(u'\n', 0, 0).trimmed();
    }

    bool noDisplay(const QString& reason)
    {
        return reason.startsWith(u"could not connect to display") || reason.startsWith(u"Failed to create wl_display");
    }

    void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtFatalMsg) {
            const QString reason = startupFailure(message);
            const QString line = noDisplay(reason)
                ? QString::fromStdString(Translate("Messages",
                    "kvadrel: nelze se připojit k displeji; spusťte Kvadrel v grafickém sezení "
                    "(DISPLAY nebo WAYLAND_DISPLAY)\n"))
                : QString::fromStdString(
                    Translate("Messages", "kvadrel: nelze spustit grafické rozhraní, knihovna Qt hlásí: %1\n"))
                      .arg(reason);
            std::fputs(line.toUtf8().constData(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        heldMessages.append({ type, context.category, message });
    }

    int& holdMessages(int& argc)
    {
        previousHandler = qInstallMessageHandler(holdStartupMessage);
        return argc;
    }

} // namespace

void OpenWebPage(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(holdMessages(argc), argv)
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    Application = this;
    for (QTranslator* language : LoadedLanguage())
        installTranslator(language);
}

TApplication::~TApplication()
{
    // The last created first: a window leaves its parent's children as it
    // goes, so the main window never deletes one a second time.
    while (!forms.empty())
        forms.pop_back();
    Application = nullptr;
}

void TApplication::Initialize()
{
    // QApplication has set the process locale from the user's environment.
    GetLocaleFormatSettings();
    setQuitOnLastWindowClosed(false);
    setWindowIcon(QIcon(QStringLiteral(":/kvadrel-32.png")));
    setDesktopFileName(QStringLiteral(KVADREL_APP_ID));
    InstallAccessibility();
    connect(this, &QGuiApplication::focusWindowChanged, this, &TApplication::passFocusToModalWindow);
}

// A window that a modal window blocks takes no input: when the window system
// gives it the keyboard all the same (a click on the main window while the
// Maximum window is open), the modal window asks for it back. Qt's X11 half
// does this by itself; on Wayland the compositor would otherwise leave the
// modal window behind the window it blocks, and the program would seem frozen.
void TApplication::passFocusToModalWindow(QWindow* focus)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (!focus || !modal)
        return;
    for (const QWindow* window = focus; window; window = window->transientParent()) {
        if (window == modal)
            return; // the modal window itself, or one of its own
    }
    modal->raise();
    modal->requestActivate();
}

int TApplication::Run()
{
    if (!MainForm)
        return 0;
    MainForm->show();
    return exec();
}

void TApplication::ShowException(const Exception& exception)
{
    QMessageBox::critical(activeWindow(), Title, QString::fromStdString(exception.Message));
}

void TApplication::HandleException(QObject*)
{
    ShowException(CurrentException());
}

namespace {

    // A key event that Qt's accessibility bridge delivers again: while a
    // screen reader listens to keys, the bridge holds each one back until the
    // reader has seen it, then sends a copy, which is not spontaneous.
    bool copyOfBareAlt(const QEvent* event)
    {
        return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && !event->spontaneous()
            && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Alt;
    }

} // namespace

void TApplication::EnterMenuBar(QWidget* window)
{
    const QScopedValueRollback entering(enteringMenuBar, true);
    for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent alt(type, Qt::Key_Alt, type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier);
        sendEvent(window, &alt);
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // The original Alt press and release have done their work: a copy would
    // start the menu bar's Alt navigation again, and after Alt and a letter
    // (a button's mnemonic) its release would leave the menu bar with the
    // keyboard, the user not knowing.
    if (copyOfBareAlt(event) && !enteringMenuBar)
        return true;
    // A window being built gets its fonts from its description: each becomes
    // the designed font as it is set, before a memo or a line edit lays out
    // text with it (they do so on every font change). The designed font's own
    // change has been delivered by then; the description's is dropped.
    if (buildingForm && event->type() == QEvent::FontChange && receiver->isWidgetType()
        && useDesignedFont(static_cast<QWidget*>(receiver)))
        return true;
    try {
        const bool handled = QApplication::notify(receiver, event);
        // Closing the main window ends the program, whatever else is open.
        if (event->type() == QEvent::Close && receiver == MainForm && event->isAccepted())
            quit();
        return handled;
    } catch (...) {
        HandleException(receiver);
    }
    return false;
}

} // namespace vcl
