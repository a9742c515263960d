// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Forms.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>

namespace vcl {

TApplication* Application = nullptr;

namespace {

    std::vector<TTimer*> timers;

    std::string cssColor(std::uint32_t color)
    {
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        return text;
    }

} // namespace

TForm::TForm(std::string name)
    : Name(std::move(name))
    , Element(Name)
{
}

TElement TForm::Control(std::string_view name) const
{
    return TElement(Name + "-" + std::string(name));
}

void TForm::Show()
{
    Element.SetFlag("hidden", false);
    Element.SetStyle("zIndex", "6");
}

void TForm::ShowModal()
{
    if (!Element.Flag("open"))
        Element.Call("showModal");
}

void TForm::Close()
{
    if (Element.Get("tagName") == "DIALOG")
        Element.Call("close");
    else
        Element.SetFlag("hidden", true);
}

bool TForm::Visible() const
{
    if (Element.Get("tagName") == "DIALOG")
        return Element.Flag("open");
    return !Element.Flag("hidden");
}

TApplication::TApplication()
{
    Application = this;
}

TApplication::~TApplication()
{
    for (TForm* form : forms)
        delete form;
    Application = nullptr;
}

// Nothing to prepare at start: the locale waits for the first command.
void TApplication::Initialize() { }

void TApplication::ReadLocale()
{
    if (localeRead)
        return;
    GetLocaleFormatSettings();
    localeRead = true;
}

void TApplication::Run()
{
    SetPageState("running");
}

void TApplication::Terminate()
{
    if (Terminated)
        return;
    Terminated = true;
    for (TTimer* timer : timers)
        timer->Stop();
    for (TForm* form : forms) {
        form->Close();
        form->Element.SetFlag("hidden", true);
    }
    // Nothing said of a program that has ended stays for a screen reader.
    TElement("announce").Set("textContent", "");
    // A page may close only a tab that a script opened; where the tab stays,
    // it says that Kvadrel has ended and offers a new start.
    CloseTab();
    TElement("ended").SetFlag("hidden", false);
    TElement("ended-restart").Call("focus");
    SetPageState("ended");
}

void TApplication::ShowException(const std::exception& exception)
{
    Alert(exception.what());
}

TForm* TApplication::FindForm(std::string_view name) const
{
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const TForm* f) { return f->Name == name; });
    return found == forms.end() ? nullptr : *found;
}

TTimer::TTimer(int Interval, void (*OnTimer)(void* data), void* data)
    : id(static_cast<int>(emscripten_set_interval(OnTimer, Interval, data)))
{
    timers.push_back(this);
}

TTimer::~TTimer()
{
    Stop();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void TTimer::Stop()
{
    if (id) {
        emscripten_clear_interval(id);
        id = 0;
    }
}

void SetFontColor(const TElement& control, std::uint32_t color)
{
    control.SetStyle("color", cssColor(color));
}

void OpenWebPage(const std::string& address)
{
    OpenTab(address);
}

} // namespace vcl

// A click, shortcut or mnemonic from the page's script (Module.ccall). What a handler
// throws is shown, and the page goes on.
extern "C" EMSCRIPTEN_KEEPALIVE void kvadrelDispatch(const char* form, const char* control)
{
    using vcl::Application;
    if (!Application || Application->Terminated)
        return;
    vcl::TForm* target = Application->FindForm(form);
    if (!target)
        return;
    Application->ReadLocale();
    try {
        target->OnCommand(control);
    } catch (...) {
        Application->ShowException(vcl::CurrentException());
    }
}
