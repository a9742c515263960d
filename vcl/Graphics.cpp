// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Graphics.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

    // Relative luminance: the sRGB channels made linear, weighted by the eye.
    double luminance(TColor color)
    {
        const auto linear = [](TColor channel) {
            const double value = static_cast<double>(channel & 0xFF) / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color) + 0.7152 * linear(color >> 8) + 0.0722 * linear(color >> 16);
    }

} // namespace

double Contrast(TColor a, TColor b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool IsDark(TColor background, TColor text)
{
    return luminance(background) < luminance(text);
}

} // namespace vcl
