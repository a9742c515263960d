// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: the short manual, "Zpět" and "Web".
#pragma once

#include "Forms.h"

class TForm2 : public vcl::TForm {
public:
    TForm2();

    void Konec(vcl::TSender Sender);
    void WebShow(vcl::TSender Sender);

    void OnCommand(vcl::TSender Sender) override;
    // Shows the window in front, the help text focused; one window only.
    void Show();
};

extern TForm2* Form2;
