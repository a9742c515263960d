// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Forms.h"

#include "SysUtils.h"

#include <QDesktopServices>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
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

namespace {

    // Families shipped by Debian's fonts-liberation, fonts-comic-neue and
    // fonts-dejavu-core, in place of those the windows were designed with.
    QStringList familiesFor(const QString& family)
    {
        if (family == u"Arial")
            return { family, QStringLiteral("Liberation Sans") };
        if (family == u"Comic Sans MS")
            return { family, QStringLiteral("Comic Neue") };
        if (family == u"MS Sans Serif")
            return { family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
        return { family };
    }

    void useDesignedFont(QWidget* widget)
    {
        QFont font = widget->font();
        if (font.pointSizeF() > 0)
            font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
        font.setFamilies(familiesFor(font.family()));
        widget->setFont(font);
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

    void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtFatalMsg) {
            std::fputs("kvadrel: nelze se připojit k displeji; spusťte Kvadrel v grafickém sezení "
                       "(DISPLAY nebo WAYLAND_DISPLAY)\n",
                stderr);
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

void UseDesignedFonts(QWidget* form)
{
    useDesignedFont(form);
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont))
            useDesignedFont(child);
    }
}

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
}

TApplication::~TApplication()
{
    forms.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    // QApplication has set the process locale from the user's environment.
    GetLocaleFormatSettings();
    setQuitOnLastWindowClosed(false);
    setWindowIcon(QIcon(QStringLiteral(":/kvadrel-32.png")));
    setDesktopFileName(QStringLiteral(KVADREL_APP_ID));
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

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        // Closing the main window ends the program, whatever else is open.
        if (event->type() == QEvent::Close && receiver == MainForm && event->isAccepted())
            quit();
        return handled;
    } catch (const Exception& exception) {
        ShowException(exception);
    } catch (...) {
        ShowException(Exception(""));
    }
    return false;
}

} // namespace vcl
