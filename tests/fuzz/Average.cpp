// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The average's formatting. Ten numbers from 0 to 999 (two bytes each,
// modulo 1000) and a decimal separator (the bytes after them, up to four):
// the average is a tenth, written exactly, the separator before its one
// decimal and none for a whole one. Then the general format itself: the
// first eight bytes as a double, whose FloatToStr is what C's printf
// writes for %.15Lg, with the separator for the point.
#include "Rules.h"
#include "StringList.h"
#include "SysUtils.h"
#include "Workbench.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int numbers[10] {};
    int sum = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const unsigned high = 2 * i < size ? data[2 * i] : 0;
        const unsigned low = 2 * i + 1 < size ? data[2 * i + 1] : 0;
        numbers[i] = static_cast<int>((high << 8 | low) % 1000);
        sum += numbers[i];
    }
    const std::string separator
        = size > 20 ? std::string(reinterpret_cast<const char*>(data) + 20, std::min<std::size_t>(size - 20, 4)) : ".";

    std::copy(std::begin(numbers), std::end(numbers), workbench::cisla);
    vcl::FormatSettings.DecimalSeparator = separator;
    StringList out;
    out.lines.assign(10, "old");
    workbench::Prumer(out);
    const std::string average
        = std::to_string(sum / 10) + (sum % 10 ? separator + std::to_string(sum % 10) : std::string());
    require(out.lines[0] == average, [&] {
        return "the average of a sum of " + std::to_string(sum) + " with " + quoted(separator) + " is "
            + quoted(out.lines[0]);
    });
    require(std::all_of(out.lines.begin() + 1, out.lines.end(), [](const std::string& line) { return line == " "; }),
        [&] { return "the average stands alone"; });

    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.15Lg", static_cast<long double>(value));
        std::string expected = printed;
        if (const auto point = expected.find('.'); point != std::string::npos)
            expected.replace(point, 1, separator);
        const std::string written = vcl::FloatToStr(value);
        require(written == expected, [&] { return "FloatToStr(" + std::string(printed) + ") is " + quoted(written); });
    }
    vcl::FormatSettings = vcl::TFormatSettings();
    return 0;
}
