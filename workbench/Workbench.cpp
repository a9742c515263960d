// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The workbench commands. Counters and working values are 16-bit, as the
// table's numbers (0 to 999) and the markers fit them.
#include "Workbench.h"

#include "SysUtils.h"

namespace workbench {

using vcl::IntToStr;

std::int32_t cisla[20] = {};

int draw()
{
    const std::uint32_t r = static_cast<std::uint32_t>(vcl::rand());
    return static_cast<int>(r * 999u / 32767u);
}

void napln(TStrings& inp, TStrings& out)
{
    inp.BeginUpdate();
    out.BeginUpdate();
    for (std::int16_t i = 0; i < 10; ++i) {
        cisla[i] = draw();
        inp.Add(IntToStr(cisla[i]));
        out.Add(blankLine);
    }
    out.EndUpdate();
    inp.EndUpdate();
}

void Generuj(TStrings& inp)
{
    for (std::int16_t i = 0; i < 10; ++i) {
        cisla[i] = draw();
        inp.Put(i, IntToStr(cisla[i]));
    }
}

namespace {

    // One full scan: a slot strictly `before` the running extreme becomes the
    // pick, so among equal values the lowest index wins, and a slot holding
    // the marker (where the extreme starts) is never taken.
    template <typename Before> std::int16_t pick(std::int16_t marker, Before before)
    {
        std::int16_t picked = 0;
        std::int16_t extreme = marker;
        for (std::int16_t j = 0; j < 10; ++j) {
            if (before(cisla[j], extreme)) {
                extreme = static_cast<std::int16_t>(cisla[j]);
                picked = j;
            }
        }
        return picked;
    }

    // Selection by repeated full scans that uses the current numbers up, then
    // rebuilds them from the input list, which still holds them in drawn order.
    void order(TStrings& inp, TStrings& out, std::int16_t marker, std::int16_t (*pickNext)())
    {
        for (std::int16_t i = 0; i < 10; ++i) {
            const std::int16_t picked = pickNext();
            cisla[10 + i] = cisla[picked];
            out.Put(i, IntToStr(cisla[picked]));
            cisla[picked] = marker;
        }
        for (std::int16_t j = 0; j < 10; ++j)
            cisla[j] = vcl::StrToInt(inp.Get(j));
    }

    void clear(TStrings& out)
    {
        for (std::int16_t i = 0; i < 10; ++i)
            out.Put(i, blankLine);
    }

} // namespace

std::int16_t pickUp()
{
    return pick(markerUp, [](std::int32_t value, std::int16_t extreme) { return value < extreme; });
}

std::int16_t pickDown()
{
    return pick(markerDown, [](std::int32_t value, std::int16_t extreme) { return value > extreme; });
}

void go_up(TStrings& inp, TStrings& out)
{
    order(inp, out, markerUp, pickUp);
}

void go_down(TStrings& inp, TStrings& out)
{
    order(inp, out, markerDown, pickDown);
}

void Prumer(TStrings& out)
{
    clear(out);
    double sum = 0;
    for (std::int16_t i = 0; i < 10; ++i)
        sum += cisla[i];
    const long double average = 0.1L * sum;
    out.Put(0, vcl::FloatToStr(average));
}

std::string Max(TStrings& out)
{
    clear(out);
    std::int16_t maximum = 0;
    for (std::int16_t i = 0; i < 10; ++i) {
        if (cisla[i] > maximum)
            maximum = static_cast<std::int16_t>(cisla[i]);
    }
    std::string text = IntToStr(maximum); // not const: returned by moving
    out.Put(0, text);
    return text;
}

} // namespace workbench
