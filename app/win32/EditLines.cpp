// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditLines.h"

#include "SysUtilsWindows.h"

namespace {

// Where line `index` starts, and how long it is, in UTF-16 units.
std::pair<LRESULT, LRESULT> lineSpan(HWND edit, int index)
{
    // EM_LINELENGTH takes a character position, not a line number, so the line's start has to be
    // found first.
    const LRESULT start = SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
    return { start, SendMessageW(edit, EM_LINELENGTH, static_cast<WPARAM>(start), 0) };
}

std::wstring lineText(HWND edit, int index)
{
    const auto [start, length] = lineSpan(edit, index);
    // An empty line has no first character to carry the buffer size below.
    if (length == 0)
        return {};
    // EM_GETLINE reads the buffer's size from its first character.
    std::wstring line(static_cast<std::size_t>(length), L'\0');
    line[0] = static_cast<wchar_t>(length);
    const LRESULT copied
        = SendMessageW(edit, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.data()));
    // EM_GETLINE adds no terminating null; its result is the number of units copied.
    line.resize(static_cast<std::size_t>(copied));
    return line;
}

} // namespace

void EditLines::Add(const std::string& text)
{
    const std::wstring line = vcl::Utf8ToUtf16(text) + L"\r\n";
    const int end = GetWindowTextLengthW(edit);
    // Equal ends make an empty selection after the last CR LF, so the next message inserts there
    // and replaces nothing.
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
}

std::string EditLines::Get(int index) const
{
    workbench::CheckIndex(*this, index);
    return vcl::Utf16ToUtf8(lineText(edit, index));
}

void EditLines::Put(int index, const std::string& text)
{
    workbench::CheckIndex(*this, index);
    const std::wstring line = vcl::Utf8ToUtf16(text);
    if (lineText(edit, index) == line)
        return; // spares the list a repaint
    // Replacing text goes through the edit's only selection, so the current one is saved here and
    // set again by position afterwards.
    DWORD selectionStart = 0;
    DWORD selectionEnd = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart), reinterpret_cast<LPARAM>(&selectionEnd));
    const auto [start, length] = lineSpan(edit, index);
    // The span leaves out the line's CR LF, so the number of lines stays the same.
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), start + length);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
    SendMessageW(edit, EM_SETSEL, selectionStart, selectionEnd);
}

int EditLines::Count() const
{
    // An edit reports at least one line, even when empty, so lines - 1 is a valid index.
    // "4\r\n9\r\n" reports 3, the third empty, and gives 2; an empty edit gives 0.
    const auto lines = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
    return lineSpan(edit, lines - 1).second == 0 ? lines - 1 : lines;
}
