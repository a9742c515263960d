// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor Kvadrel's Windows build is measured against: a bare Win32 window
// of the same client size (410x248 under a menu bar) holding the same kinds of
// controls, with no behaviour except a 100 ms timer that sets a label to the
// time, as Kvadrel's clock does. Same manifest as Kvadrel: common controls 6,
// per-monitor DPI awareness.
#include <windows.h>

#include <initializer_list>

namespace {

// Registers a window class, creates one window and pumps its messages until that window is
// destroyed. WM_CREATE arrives while CreateWindowExW is still running, and its handler builds the
// controls before it starts the timer, so clockLabel is set by the time the first WM_TIMER uses
// it. Each tick then writes the time into that label, and WM_DESTROY stops the timer and posts the
// quit message that ends the loop.
constexpr UINT_PTR clockTimer = 1;
HWND clockLabel;

HWND control(HWND parent, const wchar_t* type, const wchar_t* text, DWORD style, int x, int y, int width, int height,
    DWORD exStyle = 0)
{
    // The child gets no identifier and is destroyed along with its parent, so callers need not
    // keep the handle.
    HWND child = CreateWindowExW(
        exStyle, type, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent, nullptr, nullptr, nullptr);
    // Without this message a control draws in the old system font.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

void createControls(HWND window)
{
    // A multi-line edit breaks lines at CR LF, not at a lone LF.
    const wchar_t* numbers = L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10";
    for (int x : { 8, 252 })
        control(window, L"EDIT", numbers, WS_VSCROLL | ES_MULTILINE | ES_READONLY, x, 8, 153, 217, WS_EX_CLIENTEDGE);
    const wchar_t* buttons[] = { L"Button 1", L"Button 2", L"Button 3", L"Button 4", L"Button 5", L"Button 6" };
    // Tops run from 8 to 8 + 32 * 5 = 168, so the last button ends at 193, above the combo box at
    // 200.
    for (int i = 0; i < 6; ++i)
        control(window, L"BUTTON", buttons[i], WS_TABSTOP | BS_PUSHBUTTON, 168, 8 + 32 * i, 75, 25);
    // The height of 120 includes the dropped list; the closed box takes its height from the font.
    HWND combo = control(window, L"COMBOBOX", L"", WS_TABSTOP | CBS_DROPDOWN, 168, 200, 73, 120);
    for (const wchar_t* item : { L"one", L"two", L"three" })
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    control(window, L"STATIC", L"", SS_SUNKEN, 2, 232, 285, 15);
    control(window, L"STATIC", L"", SS_SUNKEN, 288, 232, 121, 15);
    control(window, L"STATIC", L"Label", 0, 8, 233, 117, 13);
    control(window, L"STATIC", L"Time:", 0, 296, 233, 25, 13);
    clockLabel = control(window, L"STATIC", L"", 0, 340, 233, 62, 13);
}

HMENU createMenu()
{
    HMENU bar = CreateMenu();
    HMENU first = CreatePopupMenu();
    for (const wchar_t* item : { L"&One", L"&Two", L"T&hree", L"&Four", L"F&ive" })
        AppendMenuW(first, MF_STRING, 0, item);
    // The bar now owns the popup and is itself destroyed with the window it is assigned to.
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(first), L"&First");
    AppendMenuW(bar, MF_STRING, 0, L"&Quit");
    HMENU second = CreatePopupMenu();
    AppendMenuW(second, MF_STRING, 0, L"&One");
    AppendMenuW(second, MF_STRING, 0, L"&Two");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(second), L"&Second");
    return bar;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls(window);
        SetTimer(window, clockTimer, 100, nullptr);
        return 0;
    case WM_TIMER: {
        wchar_t time[32];
        // A null time means the current local time. On failure the result is 0 and the label keeps
        // its last text.
        if (GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, time, 32))
            SetWindowTextW(clockLabel, time);
        return 0;
    }
    case WM_DESTROY:
        KillTimer(window, clockTimer);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW type {};
    type.lpfnWndProc = windowProcedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = L"Baseline";
    RegisterClassW(&type);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame { 0, 0, 410, 248 };
    // TRUE makes room for the menu bar. Left and top become negative, so the window's size is
    // taken from differences.
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    HWND window = CreateWindowExW(0, L"Baseline", L"Baseline", style, CW_USEDEFAULT, CW_USEDEFAULT,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, createMenu(), instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    // Testing for > 0 ends the loop on an error (-1) as well as on WM_QUIT (0).
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and the arrow keys between controls; a message it has processed must not be
        // dispatched again.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
