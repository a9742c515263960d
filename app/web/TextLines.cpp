// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextLines.h"

// Works on a copy of the area's text: the constructor splits it at each \n, the methods touch only
// the vector, and the destructor joins the lines and writes them back if Add or Put ran. Until
// then the page keeps its old text.
TextLines::TextLines(vcl::TElement area)
    : area(std::move(area))
{
    const std::string text = this->area.Get("value");
    if (text.empty())
        return;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        // For "4\n9" this stores "4", then "9" with end at npos, where substr clamps the oversized
        // count to the rest.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

TextLines::~TextLines()
{
    if (!changed)
        return;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    area.Set("value", text);
}

void TextLines::Add(const std::string& text)
{
    lines.push_back(text);
    changed = true;
}

std::string TextLines::Get(int index) const
{
    workbench::CheckIndex(*this, index);
    return lines[static_cast<std::size_t>(index)];
}

void TextLines::Put(int index, const std::string& text)
{
    workbench::CheckIndex(*this, index);
    lines[static_cast<std::size_t>(index)] = text;
    changed = true;
}

int TextLines::Count() const
{
    return static_cast<int>(lines.size());
}
