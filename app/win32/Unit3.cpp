// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "Interaction.h"

#include <windowsx.h>

TForm3* Form3 = nullptr;

namespace {
namespace ui = Ui::TForm3;
}

TForm3::TForm3()
    : TForm(ui::form, vcl::FormProc<TForm3>, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, vcl::Application->MainForm)
{
}

LRESULT TForm3::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColorStatic);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
    default:
        return DefaultHandler(hwnd, message, wParam, lParam);
    }
}

// Esc closes the window, as it does a dialog box.
void TForm3::OnCommand(HWND, int id, HWND, UINT)
{
    if (id == IDCANCEL)
        Close();
}

HBRUSH TForm3::OnCtlColorStatic(HWND hwnd, HDC dc, HWND control, int)
{
    const HBRUSH brush = FORWARD_WM_CTLCOLORSTATIC(hwnd, dc, control, DefWindowProcW);
    if (control == Control(ui::idLabel1))
        SetTextColor(dc, workbench::maximumCaptionColor);
    else if (control == Control(ui::idlMax))
        SetTextColor(dc, workbench::maximumColor);
    return brush;
}

// Closing hides the window, which ends its modal loop; it is reused.
void TForm3::OnClose(HWND)
{
    Hide();
}
