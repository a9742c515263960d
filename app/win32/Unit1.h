// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the two number lists, the command buttons, the colour
// choice, the menu and the status strip with the clock.
#pragma once

#include "Forms.h"
#include "Interaction.h"
#include "ui_Unit1.h"

#include <optional>
#include <string>

class TForm1 : public vcl::TForm, public workbench::TMainWindow<vcl::TSender> {
public:
    TForm1();

    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    class CoreView; // the window as the core sees it

    void OnCommand(HWND hwnd, int id, HWND control, UINT code);
    void OnTimer(HWND hwnd, UINT id);
    HBRUSH OnCtlColorStatic(HWND hwnd, HDC dc, HWND control, int type);
    void OnClose(HWND hwnd);
    void OnSettingChange(HWND hwnd, LPCTSTR section);
    void OnDrawItem(HWND hwnd, const DRAWITEMSTRUCT* item);
    void OnSysColorChange(HWND hwnd);
    void ColorsChanged();

    void AddHint(HWND control, const wchar_t* hint);
    void FitHints();

    std::optional<vcl::TColor> chosenColor; // the lists' text colour, once one is chosen
    bool highContrast; // the system's colours only
    HWND hints = nullptr; // the tooltip window, owned by this window
    vcl::TFontHandle hintFont;
    std::wstring colourHint; // the colour box's hint in the interface's language, which the tooltip shows
};

extern TForm1* Form1;
