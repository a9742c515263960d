// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "Commands.h"
#include "Language.h"
#include "SysUtilsWindows.h"
#include "Unit1.h"

#include <windowsx.h>

TForm2* Form2 = nullptr;

namespace {
namespace ui = Ui::TForm2;
}

TForm2::TForm2()
    : TForm(ui::form, vcl::FormProc<TForm2>, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, vcl::Application->MainForm)
{
    // The help text shows the same address that the web command opens.
    SetText(ui::idMemo1,
        vcl::Utf8ToUtf16(workbench::HelpText(vcl::Utf16ToUtf8(vcl::TranslateText(L"TForm2", ui::Memo1.Text)))));
}

LRESULT TForm2::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColorStatic);
        HANDLE_MSG(hwnd, WM_SHOWWINDOW, OnShowWindow);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
    default:
        return DefaultHandler(hwnd, message, wParam, lParam);
    }
}

void TForm2::OnCommand(HWND, int id, HWND control, UINT code)
{
    if (control && code != BN_CLICKED)
        return;
    if (id == IDOK || id == IDCANCEL) // Enter and Esc press "Zpět"
        id = ui::idButton1;
    for (const auto& [name, command] : workbench::helpCommands) {
        for (const auto& [control, controlId] : ui::ids) {
            if (controlId == id && control == name)
                (this->*workbench::handlerOf<TForm2>(command))(id);
        }
    }
}

// The help text is drawn on the scroll-bar colour.
HBRUSH TForm2::OnCtlColorStatic(HWND hwnd, HDC dc, HWND control, int)
{
    if (control == Control(ui::idMemo1)) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_SCROLLBAR));
        return GetSysColorBrush(COLOR_SCROLLBAR);
    }
    return FORWARD_WM_CTLCOLORSTATIC(hwnd, dc, control, DefWindowProcW);
}

// The help text, first in the tab order, has the focus whenever the window opens.
void TForm2::OnShowWindow(HWND, BOOL show, UINT)
{
    if (show)
        FocusOnShow(Control(ui::idMemo1));
}

// Closing the help window hides it; it is shown again by the next F1.
void TForm2::OnClose(HWND)
{
    Hide();
}

void TForm2::Konec(vcl::TSender)
{
    Close();
}

void TForm2::WebShow(vcl::TSender)
{
    Form1->WebShow(Ui::TForm1::idWeb1);
}
