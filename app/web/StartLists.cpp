// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run at build time, under Node: prints the two lists as the main window
// fills them at every start, one JSON object of the controls' texts, so the
// page shows them before the program has loaded. The core draws them, as it
// does in the program.
#include "Workbench.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Lines final : workbench::TStrings {
    std::vector<std::string> lines;

    void Add(const std::string& text) override { lines.push_back(text); }
    std::string Get(int index) const override { return lines.at(static_cast<std::size_t>(index)); }
    void Put(int index, const std::string& text) override { lines.at(static_cast<std::size_t>(index)) = text; }
    int Count() const override { return static_cast<int>(lines.size()); }

    // The lines as a JSON string: digits and spaces, joined by \n.
    std::string Json() const
    {
        std::string text = "\"";
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\\n" : "") + lines[i];
        return text + "\"";
    }
};

} // namespace

int main()
{
    Lines inp;
    Lines out;
    workbench::napln(inp, out);
    std::printf("{\"mInp\": %s, \"mOut\": %s}\n", inp.Json().c_str(), out.Json().c_str());
    return 0;
}
