// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt half of the platform layer: the application object that owns the
// windows and shows what a command throws, colours as Qt draws them, the designed
// fonts, and opening the web page.
#pragma once

#include "Graphics.h"

#include <QApplication>
#include <QColor>
#include <QScopedValueRollback>
#include <QString>

#include <memory>
#include <vector>

class QUrl;

namespace vcl {

class Exception;

constexpr QColor ToQColor(TColor color)
{
    return QColor(
        static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF));
}

inline TColor ToTColor(const QColor& color)
{
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8
        | static_cast<TColor>(color.blue()) << 16;
}

// Sets the colour a widget draws its text in (a label's or a memo's).
void SetFontColor(QWidget* widget, TColor color);

// Graphics.h's Contrast and IsDark for Qt's colours.
double Contrast(const QColor& a, const QColor& b);

// Whether a palette is dark: its list background darker than its text.
bool IsDark(const QPalette& palette);

// Opens `address` in the user's browser. The outcome is not reported.
void OpenWebPage(const QString& address);

class TApplication : public QApplication {
    Q_OBJECT

public:
    // Opens the display. Without one it prints one line on standard error
    // and ends the process with status 1.
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    Q_DISABLE_COPY_MOVE(TApplication)

    void Initialize();

    // Creates a window into `form`; the first one created is the main window,
    // and the main window is the parent of the others: they stay top-level
    // windows, but the window system knows whose dialogs they are (a Wayland
    // compositor is told nothing otherwise). While it is built, each font its
    // description sets is turned into the designed font (see notify) before
    // any text is laid out with it.
    template <typename Form> void CreateForm(Form*& form)
    {
        const QScopedValueRollback building(buildingForm, true);
        auto created = std::make_unique<Form>(MainForm);
        form = created.get();
        if (!MainForm)
            MainForm = form;
        forms.push_back(std::move(created));
    }

    // Shows the main window and dispatches events until it has been closed.
    int Run();

    void ShowException(const Exception& exception);

    // Called in a catch block: shows the exception being handled. A thrown
    // value outside the Exception family is shown as an unknown error.
    void HandleException(QObject* Sender);

    bool notify(QObject* receiver, QEvent* event) override;

    // Gives `window`'s menu bar the keyboard, its first menu highlighted, as
    // a press and release of Alt alone does.
    void EnterMenuBar(QWidget* window);

    QString Title;
    QWidget* MainForm = nullptr;

private:
    void passFocusToModalWindow(QWindow* focus);

    std::vector<std::unique_ptr<QWidget>> forms;
    bool buildingForm = false;
    bool enteringMenuBar = false;
};

extern TApplication* Application;

// A slot that calls `handler` and shows what it throws (HandleException): an
// exception must not unwind through Qt's signal delivery.
template <typename Handler> auto Guarded(Handler handler)
{
    return [handler] {
        try {
            handler();
        } catch (...) {
            Application->HandleException(nullptr);
        }
    };
}

} // namespace vcl
