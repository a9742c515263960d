// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands over list text: any input list (any lines, any count), an
// output list of 0 to 12 lines, and a run of commands on them, each checked
// against a model written from the rules: an ordering lists the current
// numbers sorted and rebuilds them from the input list's text, or fails on
// its first bad line and changes nothing; the average and the maximum stand
// in line 0; Generate draws from the generator's stated sequence.
//
// The input, as text: line 0 the commands (u ascending, d descending,
// a average, m maximum, g generate; other bytes do nothing), line 1 the
// decimal separator, line 2's first byte the output list's length (modulo
// 13), the remaining lines the input list.
#include "Rules.h"
#include "StringList.h"
#include "SysUtils.h"
#include "Workbench.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The generator and the draw as stated: state * 22695477 + 1, bits 16 to
// 30, scaled to 0..999.
struct Generator {
    std::uint32_t state;
    int draw()
    {
        state = state * 22695477u + 1u;
        const std::uint32_t r = (state >> 16) & 0x7FFFu;
        return static_cast<int>(r * 999u / 32767u);
    }
};

// What the program should hold after each command.
struct Model {
    std::array<int, 20> table {};
    Lines inp, out;
    Generator generator;
    std::string separator;
};

// What a command should do to the model: the error it should throw (empty
// for none) and whether that is EConvertError.
struct Outcome {
    std::string error;
    bool notANumber = false;
};

const std::string tooShort = "Seznam čísel nemá deset řádků";

Outcome order(Model& m, bool up)
{
    if (m.inp.size() < 10 || m.out.size() < 10)
        return { tooShort };
    std::array<int, 10> read {};
    for (std::size_t j = 0; j < 10; ++j) {
        long long value = 0;
        if (!readWholeNumber(m.inp[j], value))
            return { "'" + m.inp[j] + "' není platné celé číslo", true };
        if (value < 0 || value > 999)
            return { "'" + m.inp[j] + "' není číslo od 0 do 999", true };
        read[j] = static_cast<int>(value);
    }
    std::array<int, 10> sorted {};
    std::copy_n(m.table.begin(), 10, sorted.begin());
    if (up)
        std::sort(sorted.begin(), sorted.end());
    else
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (std::size_t i = 0; i < 10; ++i) {
        m.out[i] = std::to_string(sorted[i]);
        m.table[10 + i] = sorted[i];
        m.table[i] = read[i];
    }
    return {};
}

// The average of ten whole numbers is a tenth: its digits exactly.
Outcome average(Model& m)
{
    if (m.out.size() < 10)
        return { tooShort };
    int sum = 0;
    for (std::size_t i = 0; i < 10; ++i)
        sum += m.table[i];
    std::fill_n(m.out.begin(), 10, " ");
    m.out[0] = std::to_string(sum / 10) + (sum % 10 ? m.separator + std::to_string(sum % 10) : "");
    return {};
}

Outcome maximum(Model& m)
{
    if (m.out.size() < 10)
        return { tooShort };
    std::fill_n(m.out.begin(), 10, " ");
    m.out[0] = std::to_string(*std::max_element(m.table.begin(), m.table.begin() + 10));
    return {};
}

Outcome generate(Model& m)
{
    if (m.inp.size() < 10)
        return { tooShort };
    for (std::size_t i = 0; i < 10; ++i) {
        m.table[i] = m.generator.draw();
        m.inp[i] = std::to_string(m.table[i]);
    }
    return {};
}

std::string shown(const Lines& lines)
{
    std::string text = "[";
    for (const std::string& line : lines)
        text += quoted(line) + " ";
    return text + "]";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Lines lines(1);
    for (const char c : std::string_view(reinterpret_cast<const char*>(data), size)) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    lines.resize(std::max<std::size_t>(lines.size(), 3));

    // The table from a start with a seed of the input's own (FNV-1a), as a
    // fill or a Generate leaves it.
    std::uint32_t seed = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        seed = (seed ^ data[i]) * 16777619u;
    Model m { {}, Lines(lines.begin() + 3, lines.end()),
        Lines(static_cast<unsigned char>(lines[2].empty() ? 10 : lines[2][0]) % 13, " "), { seed }, lines[1] };
    for (std::size_t i = 0; i < 10; ++i)
        m.table[i] = m.generator.draw();

    vcl::srand(seed);
    for (std::size_t i = 0; i < 10; ++i)
        workbench::draw();
    std::copy(m.table.begin(), m.table.end(), workbench::cisla);
    vcl::FormatSettings.DecimalSeparator = m.separator;
    StringList inp, out;
    inp.lines = m.inp;
    out.lines = m.out;

    for (const char command : lines[0]) {
        Outcome expected;
        std::string maximumText;
        std::function<void()> run;
        switch (command) {
        case 'u':
            expected = order(m, true);
            run = [&] { workbench::go_up(inp, out); };
            break;
        case 'd':
            expected = order(m, false);
            run = [&] { workbench::go_down(inp, out); };
            break;
        case 'a':
            expected = average(m);
            run = [&] { workbench::Prumer(out); };
            break;
        case 'm':
            expected = maximum(m);
            run = [&] { maximumText = workbench::Max(out); };
            break;
        case 'g':
            expected = generate(m);
            run = [&] { workbench::Generuj(inp); };
            break;
        default:
            continue;
        }
        // The input that libFuzzer keeps shows the lists it ran on.
        const auto what = [&] { return std::string("command ") + command; };
        try {
            run();
            require(expected.error.empty(), [&] { return what() + ": no exception, not " + quoted(expected.error); });
        } catch (const vcl::Exception& error) {
            require(error.Message == expected.error, [&] { return what() + ": " + quoted(error.Message); });
            require((dynamic_cast<const vcl::EConvertError*>(&error) != nullptr) == expected.notANumber,
                [&] { return what() + ": the wrong exception class"; });
        }
        require(std::equal(m.table.begin(), m.table.end(), workbench::cisla), [&] { return what() + ": the table"; });
        require(inp.lines == m.inp, [&] { return what() + ": the input list " + shown(inp.lines); });
        require(out.lines == m.out,
            [&] { return what() + ": the output list " + shown(out.lines) + ", not " + shown(m.out); });
        if (command == 'm' && expected.error.empty())
            require(maximumText == m.out[0], [&] { return what() + ": Max returned " + quoted(maximumText); });
    }
    require(vcl::rand() == static_cast<int>(((m.generator.state * 22695477u + 1u) >> 16) & 0x7FFFu),
        [&] { return "the generator's sequence"; });
    vcl::FormatSettings = vcl::TFormatSettings();
    return 0;
}
