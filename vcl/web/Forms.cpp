// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Forms.h"

#include <emscripten/bind.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>

namespace vcl {

using emscripten::val;

TApplication* Application = nullptr;

namespace {

    val document()
    {
        return val::global("document");
    }

    std::vector<TTimer*> timers;

    // A click, shortcut or mnemonic from page.js. What a handler throws is
    // shown, and the page goes on.
    void dispatch(const std::string& form, const std::string& control)
    {
        if (!Application || Application->Terminated)
            return;
        TForm* target = Application->FindForm(form);
        if (!target)
            return;
        Application->ReadLocale();
        try {
            target->OnCommand(control);
        } catch (...) {
            Application->ShowException(CurrentException());
        }
    }

    std::string cssColor(std::uint32_t color)
    {
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        return text;
    }

} // namespace

EMSCRIPTEN_BINDINGS(kvadrel_forms)
{
    emscripten::function("dispatch", &dispatch);
}

TForm::TForm(std::string name)
    : Name(std::move(name))
    , Element(document().call<val>("getElementById", Name))
{
}

val TForm::Control(std::string_view name) const
{
    return document().call<val>("getElementById", Name + "-" + std::string(name));
}

void TForm::Show()
{
    Element.set("hidden", false);
    Element["style"].set("zIndex", std::string("6"));
}

void TForm::ShowModal()
{
    if (!Element["open"].as<bool>())
        Element.call<void>("showModal");
}

void TForm::Close()
{
    if (Element["tagName"].as<std::string>() == "DIALOG")
        Element.call<void>("close");
    else
        Element.set("hidden", true);
}

bool TForm::Visible() const
{
    if (Element["tagName"].as<std::string>() == "DIALOG")
        return Element["open"].as<bool>();
    return !Element["hidden"].as<bool>();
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
    document()["documentElement"]["dataset"].set("running", std::string());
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
        form->Element.set("hidden", true);
    }
    // A page may close only a tab that a script opened; where the tab stays,
    // it says that Kvadrel has ended and offers a new start.
    val::global("window").call<void>("close");
    val ended = document().call<val>("getElementById", std::string("ended"));
    ended.set("hidden", false);
    ended.call<val>("querySelector", std::string("a")).call<void>("focus");
    document()["documentElement"]["dataset"].set("ended", std::string());
}

void TApplication::ShowException(const std::exception& exception)
{
    val::global("window").call<void>("alert", std::string(exception.what()));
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

void SetFontColor(const val& control, std::uint32_t color)
{
    control["style"].set("color", cssColor(color));
}

void OpenWebPage(const std::string& address)
{
    val::global("window").call<val>("open", address, std::string("_blank"), std::string("noopener"));
}

} // namespace vcl
