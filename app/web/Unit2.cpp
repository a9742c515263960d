// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "Commands.h"
#include "Unit1.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : TForm("TForm2")
{
    // The help text shows the same address that the web command opens.
    const vcl::TElement memo = Control("Memo1");
    memo.Set("value", workbench::HelpText(memo.Get("value")));
    memo.SetCaret(0); // at the start, not after the text
}

void TForm2::OnCommand(vcl::TSender Sender)
{
    if (Sender == "close") // Enter and Esc press Zpět
        return Konec(Sender);
    for (const auto& [name, command] : workbench::helpCommands) {
        if (name == Sender)
            return (this->*workbench::handlerOf<TForm2>(command))(Sender);
    }
}

void TForm2::Show()
{
    TForm::Show();
    // The help text, first in the tab order, has the focus whenever the
    // window opens.
    Control("Memo1").Call("focus");
}

void TForm2::Konec(vcl::TSender)
{
    Close();
    Form1->Control("Button1").Call("focus");
}

void TForm2::WebShow(vcl::TSender)
{
    Form1->WebShow("Web1");
}
