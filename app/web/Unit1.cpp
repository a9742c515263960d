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

TForm1::TForm1()
    : TForm("TForm1")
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

std::unique_ptr<workbench::TStrings> TForm1::Lines(workbench::List list)
{
    return std::make_unique<TextLines>(Control(list == workbench::List::Inp ? "mInp" : "mOut"));
}

std::string TForm1::ColourText()
{
    return Control("sColor").Get("value");
}

std::vector<std::string> TForm1::ColourItems()
{
    return Control("sColor-items").Items();
}

void TForm1::ShowColourItem(int item)
{
    Control("sColor").Set("value", ColourItems()[static_cast<std::size_t>(item)]);
}

void TForm1::PaintLists(vcl::TColor color)
{
    vcl::SetFontColor(Control("mInp"), color);
    vcl::SetFontColor(Control("mOut"), color);
}

void TForm1::ShowMaximum(const std::string& maximum, const std::string& description)
{
    Form3->Control("lMax").Set("textContent", maximum);
    // Said as the window opens, as a dialog's description is.
    Form3->Element.SetAttribute("aria-description", description);
    Form3->ShowModal();
}

void TForm1::OpenHelp()
{
    Form2->Show();
}

void TForm1::OpenWebPage(std::string_view address)
{
    vcl::OpenWebPage(std::string(address));
}

void TForm1::Quit()
{
    vcl::Application->Terminate();
}

void TForm1::Announce(const std::string& text)
{
    vcl::Announce(text);
}

std::string TForm1::ShownTime()
{
    return Control("lTime").Get("textContent");
}

// Screen readers read the time as the label's text, beside "Čas:".
void TForm1::ShowTime(const std::string& time)
{
    Control("lTime").Set("textContent", time);
}
