// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads Kvadrel's windows from another process, as Windows UI automation
// and screen readers do: finds the top-level windows of the classes TForm1 to
// TForm3 (or of the classes named as arguments) and prints, as JSON on standard output, each window's title, state,
// style and client area, and each child control's class, ID, place, text,
// state and (for a combo box) items. The system tests run it under the same
// Wine prefix as the program. Exit status 75: the program let a message go
// unanswered for 2 s, so what was printed may be incomplete; ask again.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> formClasses = { L"TForm1", L"TForm2", L"TForm3" };
constexpr int unansweredStatus = 75;
bool unanswered = false;

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

std::string quoted(const std::wstring& text)
{
    std::string result = "\"";
    for (const char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            result += escape;
        } else {
            result += c;
        }
    }
    return result + '"';
}

const char* boolean(bool value)
{
    return value ? "true" : "false";
}

// A message to another process's window, given up on if that process hangs.
LRESULT ask(HWND window, UINT message, WPARAM w = 0, LPARAM l = 0)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, w, l, SMTO_ABORTIFHUNG, 2000, &result)) {
        unanswered = true;
        return -1;
    }
    return static_cast<LRESULT>(result);
}

// The text in one message, into a buffer with room to spare: asked for its
// length first, a list that the program rewrites in between came out cut.
std::wstring text(HWND window)
{
    for (std::size_t size = 256;; size *= 4) {
        std::wstring buffer(size, L'\0');
        const LRESULT got = ask(window, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer.data()));
        if (got < 0)
            return {};
        if (static_cast<std::size_t>(got) < size - 1) {
            buffer.resize(static_cast<std::size_t>(got));
            return buffer;
        }
    }
}

std::wstring className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::string comboItems(HWND combo)
{
    std::string result = "[";
    const LRESULT count = ask(combo, CB_GETCOUNT);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = ask(combo, CB_GETLBTEXTLEN, i);
        std::wstring item(length > 0 ? length + 1 : 1, L'\0');
        const LRESULT got = ask(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        item.resize(got > 0 ? got : 0);
        result += (i ? ", " : "") + quoted(item);
    }
    return result + "], \"selection\": " + std::to_string(ask(combo, CB_GETCURSEL))
        + ", \"dropped\": " + boolean(ask(combo, CB_GETDROPPEDSTATE) == TRUE);
}

void printControl(HWND form, HWND control, HWND focus)
{
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&box), 2); // client pixels of the form
    const std::wstring kind = className(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    std::printf("{\"class\": %s, \"id\": %d, \"rect\": [%ld, %ld, %ld, %ld], \"text\": %s, \"style\": %ld, "
                "\"visible\": %s, \"enabled\": %s, \"focused\": %s",
        quoted(kind).c_str(), GetDlgCtrlID(control), box.left, box.top, box.right - box.left, box.bottom - box.top,
        quoted(text(control)).c_str(), style, boolean(IsWindowVisible(control)), boolean(IsWindowEnabled(control)),
        boolean(focus && (focus == control || IsChild(control, focus))));
    if (CompareStringOrdinal(kind.c_str(), -1, L"ComboBox", -1, TRUE) == CSTR_EQUAL)
        std::printf(", \"items\": %s", comboItems(control).c_str());
    std::printf("}");
}

void printForm(HWND form, bool first)
{
    GUITHREADINFO gui {};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &gui);
    RECT client;
    GetClientRect(form, &client);
    POINT origin {};
    ClientToScreen(form, &origin);
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    std::printf("%s\n  {\"class\": %s, \"hwnd\": %llu, \"title\": %s, \"visible\": %s, \"enabled\": %s, "
                "\"active\": %s, \"foreground\": %s, \"client\": [%ld, %ld], \"origin\": [%ld, %ld], "
                "\"sizable\": %s, \"minimize\": %s, \"maximize\": %s, \"sysmenu\": %s, \"menu\": %s, "
                "\"inMenu\": %s, \"controls\": [",
        first ? "" : ",", quoted(className(form)).c_str(),
        static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(form)), quoted(text(form)).c_str(),
        boolean(IsWindowVisible(form)), boolean(IsWindowEnabled(form)), boolean(gui.hwndActive == form),
        boolean(GetForegroundWindow() == form), client.right, client.bottom, origin.x, origin.y,
        boolean(style & WS_THICKFRAME), boolean(style & WS_MINIMIZEBOX), boolean(style & WS_MAXIMIZEBOX),
        boolean(style & WS_SYSMENU), boolean(GetMenu(form) != nullptr),
        boolean(gui.hwndActive == form && (gui.flags & GUI_INMENUMODE)));
    // Children in Z order, which is also the order Tab walks them in.
    int n = 0;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        std::printf("%s\n    ", n++ ? "," : "");
        printControl(form, child, gui.hwndFocus);
    }
    std::printf("]}");
}

BOOL CALLBACK collect(HWND window, LPARAM forms)
{
    const std::wstring kind = className(window);
    for (const auto& name : formClasses)
        if (kind == name)
            reinterpret_cast<std::vector<HWND>*>(forms)->push_back(window);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1)
        formClasses.assign(argv + 1, argv + argc);
    std::vector<HWND> forms;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&forms));
    std::printf("[");
    for (std::size_t i = 0; i < forms.size(); ++i)
        printForm(forms[i], i == 0);
    std::printf("\n]\n");
    return unanswered ? unansweredStatus : 0;
}
