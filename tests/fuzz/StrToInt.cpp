// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole numbers: StrToInt of any bytes reads the number the text states or
// throws EConvertError naming the text; IntToStr of any int reads back.
#include "Rules.h"
#include "SysUtils.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    long long expected = 0;
    const bool isNumber = readWholeNumber(text, expected);
    try {
        const int value = vcl::StrToInt(text);
        require(isNumber && value == expected, [&] {
            return "StrToInt(" + quoted(text) + ") is " + std::to_string(value)
                + (isNumber ? ", not " + std::to_string(expected) : ", not an error");
        });
    } catch (const vcl::EConvertError& error) {
        require(!isNumber, [&] { return "StrToInt(" + quoted(text) + ") refused " + std::to_string(expected); });
        require(error.Message == "'" + text + "' není platné celé číslo",
            [&] { return "StrToInt(" + quoted(text) + ") says " + quoted(error.Message); });
    }

    if (size >= sizeof(int)) {
        int number = 0;
        std::memcpy(&number, data, sizeof number);
        char decimal[16];
        std::snprintf(decimal, sizeof decimal, "%d", number);
        const std::string written = vcl::IntToStr(number);
        require(written == decimal, [&] { return "IntToStr(" + std::string(decimal) + ") is " + quoted(written); });
        require(vcl::StrToInt(written) == number, [&] { return "StrToInt(IntToStr(" + written + "))"; });
    }
    return 0;
}
