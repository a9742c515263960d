// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock. The first eight bytes as a TDateTime (any double): a finite
// one has the time of day nearest its fraction of a day, counted from the
// floor, and TimeToStr writes it (in the C locale, as %H:%M:%S); NaN and
// the infinities are refused with EConvertError. The next twelve bytes as
// three ints for EncodeTime: whatever they are, the result is that many
// seconds as days, and its time of day is their count modulo a day.
#include "Rules.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

std::string clockText(int hour, int minute, int second)
{
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

void checkTimeOfDay(double time)
{
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.17g", time);
    const std::string what = std::string("the time ") + shown;
    int hour = -1, minute = -1, second = -1;
    if (!std::isfinite(time)) {
        std::snprintf(shown, sizeof shown, "%g", time);
        try {
            vcl::DecodeTime(time, hour, minute, second);
            require(false, [&] { return what + ": no exception"; });
        } catch (const vcl::EConvertError& error) {
            require(error.Message == "'" + std::string(shown) + "' není platný čas",
                [&] { return what + ": " + error.Message; });
        }
        try {
            vcl::TimeToStr(time);
            require(false, [&] { return what + ": TimeToStr, no exception"; });
        } catch (const vcl::EConvertError&) {
        }
        return;
    }
    vcl::DecodeTime(time, hour, minute, second);
    require(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60,
        [&] { return what + ": " + clockText(hour, minute, second); });
    // The fraction of the day from the floor, in long double: fmod is exact.
    long double fraction = std::fmod(static_cast<long double>(time), 1.0L);
    if (fraction < 0)
        fraction += 1.0L;
    long double apart = fraction * 86400.0L - (hour * 3600 + minute * 60 + second);
    apart -= 86400.0L * std::round(apart / 86400.0L); // midnight is both ends of the day
    require(std::fabs(apart) <= 0.5L + 1e-6L,
        [&] { return what + ": " + clockText(hour, minute, second) + " is not the nearest"; });
    const std::string text = vcl::TimeToStr(time);
    require(text == clockText(hour, minute, second), [&] { return what + ": TimeToStr gives " + quoted(text); });
}

void checkEncodeTime(int hour, int minute, int second)
{
    const std::string what
        = "EncodeTime(" + std::to_string(hour) + ", " + std::to_string(minute) + ", " + std::to_string(second) + ")";
    const long long seconds = 3600LL * hour + 60LL * minute + second;
    const vcl::TDateTime time = vcl::EncodeTime(hour, minute, second);
    require(std::fabs(static_cast<long double>(time) * 86400.0L - seconds) <= 1e-3L,
        [&] { return what + " is not the seconds"; });
    const long long ofDay = (seconds % 86400 + 86400) % 86400;
    int h = -1, m = -1, s = -1;
    vcl::DecodeTime(time, h, m, s);
    require(h * 3600 + m * 60 + s == ofDay, [&] { return what + " reads back as " + clockText(h, m, s); });
    if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60)
        require(time >= 0 && time < 1 && h == hour && m == minute && s == second,
            [&] { return what + " is not that time of day"; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[20] {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    double time = 0;
    std::memcpy(&time, bytes, sizeof time);
    checkTimeOfDay(time);
    int parts[3];
    std::memcpy(parts, bytes + 8, sizeof parts);
    checkEncodeTime(parts[0], parts[1], parts[2]);
    return 0;
}
