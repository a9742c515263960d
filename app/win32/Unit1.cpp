// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Commands.h"
#include "EditLines.h"
#include "Language.h"
#include "SysUtilsWindows.h"
#include "Translate.h"
#include "Unit2.h"
#include "Unit3.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

TForm1* Form1 = nullptr;

namespace {

namespace ui = Ui::TForm1;

constexpr UINT_PTR Timer1 = 1;

static_assert(std::size(workbench::itemColors) == std::size(ui::sColorItems));

// The command of the button or menu item (or shortcut) `id`, or none.
std::optional<workbench::Command> commandOf(int id)
{
    for (const auto& [name, command] : workbench::commands) {
        for (const auto& [control, controlId] : ui::ids) {
            if (controlId == id && control == name)
                return command;
        }
    }
    return std::nullopt;
}

std::wstring windowText(HWND hwnd)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The hint's lines wrap at this width (pixels at 96 dpi).
constexpr int hintWidth = 250;

// How much closer, in pixels, each letter of the clock must stand for the
// ink of the widest time of day in the user's format (its hours, minutes
// and seconds) to end before the label's last pixel column, which stays
// clear. A 12-hour format's AM/PM would need the letters on top of each
// other; it runs past the label's edge and is cut off there.
double clockSqueeze(HDC dc, int width)
{
    SYSTEMTIME latest {};
    latest.wYear = 2000; // a valid date; only the time is formatted
    latest.wMonth = 1;
    latest.wDay = 1;
    latest.wHour = 23;
    latest.wMinute = 58;
    latest.wSecond = 58;
    wchar_t text[64];
    int length = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOTIMEMARKER, &latest, nullptr, text, 64) - 1;
    while (length > 0 && text[length - 1] == L' ')
        --length;
    SIZE size {};
    if (length <= 1 || !GetTextExtentPoint32W(dc, text, length, &size))
        return 0;
    // Any digit may come last: the one whose ink reaches furthest past
    // (or nearest to) the end of its advance counts.
    ABC digits[10] {};
    GetCharABCWidthsW(dc, L'0', L'9', digits);
    const int inkEnd = size.cx - std::min_element(std::begin(digits), std::end(digits), [](const ABC& a, const ABC& b) {
        return a.abcC < b.abcC;
    })->abcC;
    // Every letter but the first moves left: the last by `length - 1` times the squeeze.
    return inkEnd > width - 1 ? static_cast<double>(inkEnd - (width - 1)) / (length - 1) : 0;
}

// The advance of each letter of `text` in the DC's font, each letter
// `squeeze` pixels closer to the one before than the font sets it (its
// place rounded down, so that no letter stands further right than that).
std::vector<INT> closerAdvances(HDC dc, const std::wstring& text, double squeeze)
{
    std::vector<INT> ends(text.size());
    SIZE size {};
    GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &size);
    std::vector<INT> advances(text.size());
    long before = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto end = static_cast<long>(std::floor(ends[i] - squeeze * static_cast<double>(i + 1)));
        advances[i] = static_cast<INT>(end - before);
        before = end;
    }
    return advances;
}

// The designed background of the lists, white.
constexpr vcl::TColor listWhite = 0xFFFFFF;

BOOL CALLBACK forwardSysColorChange(HWND child, LPARAM)
{
    FORWARD_WM_SYSCOLORCHANGE(child, SendMessageW);
    return TRUE;
}

bool highContrastOn()
{
    HIGHCONTRASTW highContrast {};
    highContrast.cbSize = sizeof highContrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0)
        && (highContrast.dwFlags & HCF_HIGHCONTRASTON);
}

// A dark scheme: the lists' background darker than their text.
bool darkScheme()
{
    return vcl::IsDark(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
}

} // namespace

// The main window as the core sees it.
class TForm1::CoreView final : public workbench::TFormView<TForm1> {
public:
    using TFormView::TFormView;

    std::unique_ptr<workbench::TStrings> Lines(workbench::List list) override
    {
        return std::make_unique<EditLines>(form.Control(list == workbench::List::Inp ? ui::idmInp : ui::idmOut));
    }

    std::string ColourText() override { return vcl::Utf16ToUtf8(windowText(form.Control(ui::idsColor))); }

    std::vector<std::string> ColourItems() override
    {
        std::vector<std::string> items;
        items.reserve(std::size(ui::sColorItems));
        for (const wchar_t* item : ui::sColorItems)
            items.push_back(vcl::Utf16ToUtf8(vcl::TranslateText(L"TForm1", item)));
        return items;
    }

    void ShowColourItem(int item) override { ComboBox_SetCurSel(form.Control(ui::idsColor), item); }

    void PaintLists(vcl::TColor color) override
    {
        form.chosenColor = color;
        InvalidateRect(form.Control(ui::idmInp), nullptr, TRUE);
        InvalidateRect(form.Control(ui::idmOut), nullptr, TRUE);
    }

    void ShowMaximum(const std::string& maximum, const std::string& description) override
    {
        Form3->SetText(Ui::TForm3::idlMax, vcl::Utf8ToUtf16(maximum));
        // Said as the window opens, as a dialog's description is.
        vcl::SetAccessibleText(Form3->Handle(), PROPID_ACC_DESCRIPTION, vcl::Utf8ToUtf16(description).c_str());
        Form3->ShowModal();
    }

    void OpenHelp() override { Form2->Show(); }

    void OpenWebPage(std::string_view address) override { vcl::OpenWebPage(vcl::Utf8ToUtf16(std::string(address))); }

    void Quit() override { form.Close(); }

    void Announce(const std::string& text) override { vcl::Announce(form.Handle(), vcl::Utf8ToUtf16(text)); }

    std::string ShownTime() override { return vcl::Utf16ToUtf8(windowText(form.Control(ui::idlTime))); }

    // Screen readers read the time as the label's name, its text, beside "Čas:".
    void ShowTime(const std::string& time) override
    {
        SetWindowTextW(form.Control(ui::idlTime), vcl::Utf8ToUtf16(time).c_str());
    }
};

TForm1::TForm1()
    : TForm(ui::form, vcl::FormProc<TForm1>, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)
    , TMainWindow(std::make_unique<CoreView>(*this))
    , highContrast(highContrastOn())
{
    Handle(); // the main window is made at once: its lists are filled below

    // The clock draws its own text (OnDrawItem), with its letters closer.
    const HWND lTime = Control(ui::idlTime);
    SetWindowLongPtrW(lTime, GWL_STYLE, (GetWindowLongPtrW(lTime, GWL_STYLE) & ~SS_TYPEMASK) | SS_OWNERDRAW);

    // The colour box starts with a text that is none of its items.
    const HWND sColor = Control(ui::idsColor);
    for (const wchar_t* item : ui::sColorItems)
        ComboBox_AddString(sColor, vcl::TranslateText(L"TForm1", item).c_str());
    SetWindowTextW(sColor, vcl::Utf8ToUtf16(vcl::Translate("TForm1", "Barva")).c_str());
    colourHint = vcl::TranslateText(L"TForm1", ui::sColorHint);
    AddHint(sColor, colourHint.c_str());
    // Screen readers meet the box's edit field, which takes its name and hint.
    COMBOBOXINFO combo {};
    combo.cbSize = sizeof combo;
    if (GetComboBoxInfo(sColor, &combo) && combo.hwndItem) {
        vcl::SetAccessibleText(
            combo.hwndItem, PROPID_ACC_NAME, vcl::TranslateText(L"TForm1", ui::sColor.AccessibleName).c_str());
        vcl::SetAccessibleText(combo.hwndItem, PROPID_ACC_DESCRIPTION, colourHint.c_str());
    }

    SetTimer(Handle(), Timer1, workbench::TClock::interval, nullptr);
    napln(0);
}

// Shows `hint` while the mouse rests on `control`, or on the edit field of a
// combo box.
void TForm1::AddHint(HWND control, const wchar_t* hint)
{
    if (!hints) {
        hints = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, GetModuleHandleW(nullptr),
            nullptr);
        SetWindowPos(hints, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    TTTOOLINFOW tool {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.lpszText = const_cast<wchar_t*>(hint);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    SendMessageW(hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    COMBOBOXINFO combo {};
    combo.cbSize = sizeof combo;
    if (GetComboBoxInfo(control, &combo) && combo.hwndItem) {
        tool.uId = reinterpret_cast<UINT_PTR>(combo.hwndItem);
        SendMessageW(hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    FitHints();
}

// A hint of a hundred letters wraps to a few lines rather than one across
// the screen; its font and width follow the window's DPI.
void TForm1::FitHints()
{
    hintFont = vcl::HintFont(Dpi());
    SendMessageW(hints, WM_SETFONT, reinterpret_cast<WPARAM>(hintFont.get()), FALSE);
    SendMessageW(hints, TTM_SETMAXTIPWIDTH, 0, Scale(hintWidth));
}

LRESULT TForm1::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColorStatic);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_WININICHANGE, OnSettingChange);
        HANDLE_MSG(hwnd, WM_DRAWITEM, OnDrawItem);
        HANDLE_MSG(hwnd, WM_SYSCOLORCHANGE, OnSysColorChange);
    case WM_DPICHANGED: {
        const LRESULT result = DefaultHandler(hwnd, message, wParam, lParam);
        FitHints();
        return result;
    }
    default:
        return DefaultHandler(hwnd, message, wParam, lParam);
    }
}

void TForm1::OnCommand(HWND, int id, HWND control, UINT code)
{
    if (control && code != BN_CLICKED)
        return; // the colour box's and the lists' notifications
    const std::optional<workbench::Command> command = commandOf(id);
    if (!command)
        return;
    (this->*workbench::handlerOf<TForm1>(*command))(id);
}

void TForm1::OnTimer(HWND, UINT id)
{
    if (id == Timer1)
        delejCas(static_cast<vcl::TSender>(id));
}

// A read-only edit asks for its colours as a static control does. The
// lists are in the system's colours, read now, so that they follow a change
// of them; a chosen colour stands on the window colour in a light scheme,
// and on the designed white in a dark one, where most of the seven colours
// would be unreadable. In high contrast the chosen colour waits.
HBRUSH TForm1::OnCtlColorStatic(HWND hwnd, HDC dc, HWND control, int)
{
    if (control == Control(ui::idmInp) || control == Control(ui::idmOut)) {
        if (!chosenColor || highContrast) {
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return GetSysColorBrush(COLOR_WINDOW);
        }
        SetTextColor(dc, *chosenColor);
        if (darkScheme()) {
            SetBkColor(dc, listWhite);
            return GetStockBrush(WHITE_BRUSH);
        }
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    return FORWARD_WM_CTLCOLORSTATIC(hwnd, dc, control, DefWindowProcW);
}

// Common controls hear of new system colours from their window.
void TForm1::OnSysColorChange(HWND hwnd)
{
    EnumChildWindows(hwnd, forwardSysColorChange, 0);
    ColorsChanged();
}

// The lists are drawn again in the colours of the scheme now in force.
void TForm1::ColorsChanged()
{
    highContrast = highContrastOn();
    InvalidateRect(Control(ui::idmInp), nullptr, TRUE);
    InvalidateRect(Control(ui::idmOut), nullptr, TRUE);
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
    else
        ColorsChanged(); // high contrast turned on or off, among others
    FORWARD_WM_WININICHANGE(hwnd, section, DefWindowProcW);
}

// Eight letters of the strip font are a little wider than the clock's label
// (Arial Bold at 11 px: 44 pixels against 42): the letters stand closer, by
// less than half a pixel, so that the seconds are never cut off.
void TForm1::OnDrawItem(HWND hwnd, const DRAWITEMSTRUCT* item)
{
    if (item->hwndItem != Control(ui::idlTime))
        return;
    const HDC dc = item->hDC;
    const RECT& box = item->rcItem;
    FillRect(dc, &box, FORWARD_WM_CTLCOLORSTATIC(hwnd, dc, item->hwndItem, SendMessageW));
    const HGDIOBJ font = SelectObject(dc, GetWindowFont(item->hwndItem));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring text = windowText(item->hwndItem);
    const std::vector<INT> advances = closerAdvances(dc, text, clockSqueeze(dc, box.right - box.left));
    ExtTextOutW(
        dc, box.left, box.top, ETO_CLIPPED, &box, text.c_str(), static_cast<UINT>(text.size()), advances.data());
    SelectObject(dc, font);
}
