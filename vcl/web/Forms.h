// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser half of the platform layer: the application object, the
// window base TForm bound to the page's markup (generated from the .ui
// files), the timer and the web page. Keys and clicks reach the windows
// from the page's script (vcl/web/page/) through kvadrelDispatch(form, control).
#pragma once

#include "Page.h"
#include "SysUtils.h"

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The sender of an event: the name of the control or menu item that raised
// it, as in the .ui file.
using TSender = std::string_view;

class TForm {
public:
    // Binds the window whose element has the id `name` in the page.
    explicit TForm(std::string name);
    virtual ~TForm() = default;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // A button, menu item or shortcut of this window was used.
    virtual void OnCommand(TSender Sender) = 0;

    // The element of control `name` of this window.
    TElement Control(std::string_view name) const;

    void Show(); // shows the window and brings it to the front
    void ShowModal(); // the rest of the page takes no input until it closes
    void Close();
    bool Visible() const;

    const std::string Name;
    const TElement Element;
};

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();
    // Reads the browser's decimal separator, before the first command rather
    // than at start: the first number format costs the page the locale's
    // data (tens of milliseconds) before its numbers stand, and only a
    // command needs it.
    void ReadLocale();
    template <class Form> void CreateForm(Form*& form)
    {
        form = new Form();
        forms.push_back(form);
        if (!MainForm)
            MainForm = form;
    }
    // Hands the page to the windows; returns at once, as the page's event
    // loop is the browser's.
    void Run();
    // Ends the program as far as a page can: the timers stop, the windows
    // close and the page says that Kvadrel has ended.
    void Terminate();
    bool Terminated = false;

    void ShowException(const std::exception& exception);
    TForm* FindForm(std::string_view name) const;

    TForm* MainForm = nullptr;
    std::string Title;

private:
    std::vector<TForm*> forms;
    bool localeRead = false;
};

extern TApplication* Application;

// Calls `OnTimer` every `Interval` milliseconds until the program ends.
class TTimer {
public:
    TTimer(int Interval, void (*OnTimer)(void* data), void* data);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    void Stop();

private:
    int id;
};

// Sets the text colour of a control (0x00BBGGRR).
void SetFontColor(const TElement& control, std::uint32_t color);

// Opens the address in a new tab that cannot reach back to this one; the
// outcome is ignored.
void OpenWebPage(const std::string& address);

} // namespace vcl
