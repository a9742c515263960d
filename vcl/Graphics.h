// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Colour values, the same on every platform. No toolkit here.
#pragma once

#include <cstdint>

namespace vcl {

// A colour as 0x00BBGGRR: blue in the high byte (Win32's COLORREF).
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clRed = 0x0000FF;

// The contrast of two colours as WCAG 2.x counts it, from 1 to 21: text wants
// at least 4.5, large type 3.
double Contrast(TColor a, TColor b);

// Whether a scheme is dark: its background darker than its text.
bool IsDark(TColor background, TColor text);

} // namespace vcl
