// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Commands.h"
#include "EditLines.h"
#include "SysUtils.h"
#include "SysUtilsWindows.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Workbench.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <iterator>

TForm1* Form1 = nullptr;

namespace {

namespace ui = Ui::TForm1;

using Handler = void (TForm1::*)(vcl::TSender);

constexpr UINT_PTR Timer1 = 1;

static_assert(std::size(workbench::itemColors) == std::size(ui::sColorItems));

Handler handlerOf(workbench::Command command)
{
    using workbench::Command;
    switch (command) {
    case Command::Generuj:
        return &TForm1::Generuj;
    case Command::go_up:
        return &TForm1::go_up;
    case Command::go_down:
        return &TForm1::go_down;
    case Command::Prumer:
        return &TForm1::Prumer;
    case Command::Max:
        return &TForm1::Max;
    case Command::new_color:
        return &TForm1::new_color;
    case Command::Konec:
        return &TForm1::Konec;
    case Command::ShowHelp:
        return &TForm1::ShowHelp;
    case Command::WebShow:
        return &TForm1::WebShow;
    }
    return nullptr;
}

// The handler of the button or menu item (or shortcut) `id`, or none.
Handler handlerOf(int id)
{
    for (const auto& [name, command] : workbench::commands) {
        for (const auto& [control, controlId] : ui::ids) {
            if (controlId == id && control == name)
                return handlerOf(command);
        }
    }
    return nullptr;
}

std::wstring windowText(HWND hwnd)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

TForm1::TForm1()
    : TForm(ui::form)
    , listColor(GetSysColor(COLOR_WINDOWTEXT))
{
    Create(vcl::FormProc<TForm1>, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, nullptr);

    // The colour box starts with a text that is none of its items.
    const HWND sColor = Control(ui::idsColor);
    for (const wchar_t* item : ui::sColorItems)
        ComboBox_AddString(sColor, item);
    SetWindowTextW(sColor, L"Barva");
    AddHint(sColor, ui::sColorHint);

    SetTimer(Handle, Timer1, 100, nullptr);
    napln(0);
}

// Shows `hint` while the mouse rests on `control`, or on the edit field of a
// combo box.
void TForm1::AddHint(HWND control, const wchar_t* hint)
{
    if (!hints) {
        hints = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle, nullptr, GetModuleHandleW(nullptr),
            nullptr);
        SetWindowPos(hints, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    TTTOOLINFOW tool {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle;
    tool.lpszText = const_cast<wchar_t*>(hint);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    SendMessageW(hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    COMBOBOXINFO combo {};
    combo.cbSize = sizeof combo;
    if (GetComboBoxInfo(control, &combo) && combo.hwndItem) {
        tool.uId = reinterpret_cast<UINT_PTR>(combo.hwndItem);
        SendMessageW(hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

LRESULT TForm1::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColorStatic);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_WININICHANGE, OnSettingChange);
    default:
        return DefaultHandler(hwnd, message, wParam, lParam);
    }
}

void TForm1::OnCommand(HWND, int id, HWND control, UINT code)
{
    if (control && code != BN_CLICKED)
        return; // the colour box's and the lists' notifications
    if (const Handler handler = handlerOf(id))
        (this->*handler)(id);
}

void TForm1::OnTimer(HWND, UINT id)
{
    if (id == Timer1)
        delejCas(static_cast<vcl::TSender>(id));
}

// A read-only edit asks for its colours as a static control does.
HBRUSH TForm1::OnCtlColorStatic(HWND hwnd, HDC dc, HWND control, int)
{
    if (control == Control(ui::idmInp) || control == Control(ui::idmOut)) {
        SetTextColor(dc, listColor);
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    return FORWARD_WM_CTLCOLORSTATIC(hwnd, dc, control, DefWindowProcW);
}

// Closing the main window ends the program, whatever else is open.
void TForm1::OnClose(HWND)
{
    PostQuitMessage(0);
}

// The average follows the user's decimal separator when it is changed in
// the regional settings.
void TForm1::OnSettingChange(HWND hwnd, LPCTSTR section)
{
    if (section && lstrcmpW(section, L"intl") == 0)
        vcl::GetLocaleFormatSettings();
    FORWARD_WM_WININICHANGE(hwnd, section, DefWindowProcW);
}

void TForm1::delejCas(vcl::TSender)
{
    const std::wstring time = vcl::Utf8ToUtf16(vcl::TimeToStr(vcl::Time()));
    if (time == shownTime)
        return; // one repaint a second, not ten
    SetWindowTextW(Control(ui::idlTime), time.c_str());
    // The clock's accessible name is "Čas"; screen readers read the time as
    // its description.
    vcl::SetAccessibleText(Control(ui::idlTime), PROPID_ACC_DESCRIPTION, time.c_str());
    shownTime = time;
}

void TForm1::Generuj(vcl::TSender)
{
    EditLines inp(Control(ui::idmInp));
    workbench::Generuj(inp);
}

void TForm1::napln(vcl::TSender)
{
    EditLines inp(Control(ui::idmInp));
    EditLines out(Control(ui::idmOut));
    workbench::napln(inp, out);
}

void TForm1::new_color(vcl::TSender)
{
    // The selected item is the one whose text stands in the box, letter for
    // letter; typed text that is no item selects nothing.
    const HWND sColor = Control(ui::idsColor);
    const std::wstring text = windowText(sColor);
    int ItemIndex = ComboBox_FindStringExact(sColor, -1, text.c_str());
    if (ItemIndex >= 0 && text != ui::sColorItems[ItemIndex])
        ItemIndex = -1; // CB_FINDSTRINGEXACT ignores case
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(std::size(workbench::itemColors)))
        return;
    listColor = workbench::itemColors[ItemIndex];
    InvalidateRect(Control(ui::idmInp), nullptr, TRUE);
    InvalidateRect(Control(ui::idmOut), nullptr, TRUE);
}

void TForm1::go_up(vcl::TSender)
{
    EditLines inp(Control(ui::idmInp));
    EditLines out(Control(ui::idmOut));
    workbench::go_up(inp, out);
}

void TForm1::go_down(vcl::TSender)
{
    EditLines inp(Control(ui::idmInp));
    EditLines out(Control(ui::idmOut));
    workbench::go_down(inp, out);
}

void TForm1::Konec(vcl::TSender)
{
    Close();
}

void TForm1::WebShow(vcl::TSender)
{
    vcl::OpenWebPage(vcl::Utf8ToUtf16(std::string(workbench::webAddress)));
}

void TForm1::ShowHelp(vcl::TSender)
{
    Form2->Show();
}

void TForm1::Prumer(vcl::TSender)
{
    EditLines out(Control(ui::idmOut));
    workbench::Prumer(out);
}

void TForm1::Max(vcl::TSender)
{
    EditLines out(Control(ui::idmOut));
    const std::wstring maximum = vcl::Utf8ToUtf16(workbench::Max(out));
    SetWindowTextW(Form3->Control(Ui::TForm3::idlMax), maximum.c_str());
    Form3->ShowModal();
}
