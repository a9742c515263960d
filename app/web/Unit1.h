// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the two number lists, the command buttons, the colour
// choice, the menu and the status strip with the clock.
#pragma once

#include "Forms.h"
#include "Interaction.h"

#include <memory>
#include <string>

class TForm1 : public vcl::TForm, public workbench::TMainWindow<vcl::TSender> {
public:
    TForm1();

    void OnCommand(vcl::TSender Sender) override;

private:
    class CoreView; // the window as the core sees it

    std::unique_ptr<vcl::TTimer> Timer1;
};

extern TForm1* Form1;
