// Text between the program (UTF-8) and the Windows API (UTF-16).
#pragma once

#include <string>
#include <string_view>

namespace vcl {

std::wstring Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::wstring_view text);

} // namespace vcl
