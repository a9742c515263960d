// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Commands.h"
#include "Spoken.h"
#include "SysUtils.h"
#include "TextLines.h"
#include "Translate.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Workbench.h"

#include <iterator>
#include <string>
#include <vector>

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
    Timer1 = std::make_unique<vcl::TTimer>(100, tick, this);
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
        if (name == Sender) {
            (this->*workbench::handlerOf<TForm1>(command))(Sender);
            if (const std::string result = workbench::Announcement(command); !result.empty())
                vcl::Announce(result);
            return;
        }
    }
}

void TForm1::delejCas(vcl::TSender)
{
    // The text changes once a second: nine ticks in ten format nothing and
    // write nothing to the page.
    const vcl::TDateTime now = vcl::Time();
    if (now == shownAt)
        return;
    shownAt = now;
    const std::string time = vcl::TimeToStr(now);
    if (time == shownTime)
        return;
    // Screen readers read the time as the label's text, beside "Čas:".
    Control("lTime").Set("textContent", time);
    shownTime = time;
}

void TForm1::Generuj(vcl::TSender)
{
    TextLines inp(Control("mInp"));
    workbench::Generuj(inp);
}

void TForm1::napln(vcl::TSender)
{
    TextLines inp(Control("mInp"));
    TextLines out(Control("mOut"));
    workbench::napln(inp, out);
}

void TForm1::new_color(vcl::TSender)
{
    // The item the box's text names is selected, and the box shows its text;
    // a text that names no item selects nothing.
    const vcl::TElement box = Control("sColor");
    const std::vector<std::string> items = Control("sColor-items").Items();
    const int ItemIndex = workbench::NamedItem(box.Get("value"), items);
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(std::size(workbench::itemColors))) {
        vcl::Announce(workbench::ColourAnnouncement({}));
        return;
    }
    box.Set("value", items[ItemIndex]);
    vcl::SetFontColor(Control("mInp"), workbench::itemColors[ItemIndex]);
    vcl::SetFontColor(Control("mOut"), workbench::itemColors[ItemIndex]);
    vcl::Announce(workbench::ColourAnnouncement(items[ItemIndex]));
}

void TForm1::go_up(vcl::TSender)
{
    TextLines inp(Control("mInp"));
    TextLines out(Control("mOut"));
    workbench::go_up(inp, out);
}

void TForm1::go_down(vcl::TSender)
{
    TextLines inp(Control("mInp"));
    TextLines out(Control("mOut"));
    workbench::go_down(inp, out);
}

void TForm1::Konec(vcl::TSender)
{
    vcl::Application->Terminate();
}

void TForm1::WebShow(vcl::TSender)
{
    vcl::OpenWebPage(std::string(workbench::webAddress));
}

void TForm1::ShowHelp(vcl::TSender)
{
    Form2->Show();
}

void TForm1::Prumer(vcl::TSender)
{
    TextLines out(Control("mOut"));
    workbench::Prumer(out);
}

void TForm1::Max(vcl::TSender)
{
    std::string maximum;
    {
        TextLines out(Control("mOut"));
        maximum = workbench::Max(out);
    }
    Form3->Control("lMax").Set("textContent", maximum);
    // Said as the window opens, as a dialog's description is.
    Form3->Element.SetAttribute("aria-description", workbench::MaximumDescription(maximum));
    Form3->ShowModal();
}
