// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Commands.h"
#include "Page.h"
#include "TextLines.h"
#include "Translate.h"
#include "Unit2.h"
#include "Unit3.h"

TForm1* Form1 = nullptr;

namespace {

void tick(void* form)
{
    static_cast<TForm1*>(form)->delejCas("Timer1");
}

} // namespace

// The main window as the core sees it.
class TForm1::CoreView final : public workbench::TFormView<TForm1> {
public:
    using TFormView::TFormView;

    std::unique_ptr<workbench::TStrings> Lines(workbench::List list) override
    {
        return std::make_unique<TextLines>(form.Control(list == workbench::List::Inp ? "mInp" : "mOut"));
    }

    std::string ColourText() override { return form.Control("sColor").Get("value"); }

    std::vector<std::string> ColourItems() override { return form.Control("sColor-items").Items(); }

    void ShowColourItem(int item) override
    {
        form.Control("sColor").Set("value", ColourItems()[static_cast<std::size_t>(item)]);
    }

    void PaintLists(vcl::TColor color) override
    {
        vcl::SetFontColor(form.Control("mInp"), color);
        vcl::SetFontColor(form.Control("mOut"), color);
    }

    void ShowMaximum(const std::string& maximum, const std::string& description) override
    {
        Form3->Control("lMax").Set("textContent", maximum);
        // Said as the window opens, as a dialog's description is.
        Form3->Element.SetAttribute("aria-description", description);
        Form3->ShowModal();
    }

    void OpenHelp() override { Form2->Show(); }

    void OpenWebPage(std::string_view address) override { vcl::OpenWebPage(std::string(address)); }

    void Quit() override { vcl::Application->Terminate(); }

    void Announce(const std::string& text) override { vcl::Announce(text); }

    std::string ShownTime() override { return form.Control("lTime").Get("textContent"); }

    // Screen readers read the time as the label's text, beside "Čas:".
    void ShowTime(const std::string& time) override { form.Control("lTime").Set("textContent", time); }
};

TForm1::TForm1()
    : TForm("TForm1")
    , TMainWindow(std::make_unique<CoreView>(*this))
{
    // The colour box starts with a text that is none of its items.
    Control("sColor").Set("value", vcl::Translate("TForm1", "Barva"));
    Timer1 = std::make_unique<vcl::TTimer>(workbench::TClock::interval, tick, this);
    delejCas("Timer1");
    // The page shows the lists as the build drew them; the program draws its
    // own, the same, into empty lists.
    Control("mInp").Set("value", "");
    Control("mOut").Set("value", "");
    napln("TForm1");
}

void TForm1::OnCommand(vcl::TSender Sender)
{
    for (const auto& [name, command] : workbench::commands) {
        if (name == Sender)
            return (this->*workbench::handlerOf<TForm1>(command))(Sender);
    }
}
