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
    std::unique_ptr<workbench::TStrings> Lines(workbench::List list) override;
    std::string ColourText() override;
    std::vector<std::string> ColourItems() override;
    void ShowColourItem(int item) override;
    void PaintLists(vcl::TColor color) override;
    void ShowMaximum(const std::string& maximum, const std::string& description) override;
    void OpenHelp() override;
    void OpenWebPage(std::string_view address) override;
    void Quit() override;
    void Announce(const std::string& text) override;
    std::string ShownTime() override;
    void ShowTime(const std::string& time) override;

    std::unique_ptr<vcl::TTimer> Timer1;
};

extern TForm1* Form1;
