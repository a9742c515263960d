// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "Interaction.h"

TForm3* Form3 = nullptr;

TForm3::TForm3()
    : TForm("TForm3")
{
    vcl::SetFontColor(Control("Label1"), workbench::maximumCaptionColor);
    vcl::SetFontColor(Control("lMax"), workbench::maximumColor);
}

// Esc and the close box close the window (the dialog's own); nothing else
// reaches it.
void TForm3::OnCommand(vcl::TSender) { }
