// The workbench commands. Counters and working values are 16-bit, as the
// table's numbers (0 to 999) and the markers fit them.
#include "Workbench.h"

#include "SysUtils.h"

#include <limits>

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
    for (std::int16_t i = 0; i < 10; ++i) {
        cisla[i] = draw();
        inp.Add(IntToStr(cisla[i]));
        out.Add(blankLine);
    }
}

void Generuj(TStrings& inp)
{
    for (std::int16_t i = 0; i < 10; ++i) {
        cisla[i] = draw();
        inp.Put(i, IntToStr(cisla[i]));
    }
}

namespace {

    // Selection by repeated full scans: each round picks the first slot that
    // comes before all others (`before` is strict, so ties go to the lowest
    // index) and overwrites it with `marker`, which nothing comes after.
    template <typename Before>
    void order(TStrings& inp, TStrings& out, std::int16_t marker, Before before)
    {
        std::int16_t picked = 0;
        for (std::int16_t i = 0; i < 10; ++i) {
            std::int16_t extreme = marker;
            for (std::int16_t j = 0; j < 10; ++j) {
                if (before(cisla[j], extreme)) {
                    extreme = static_cast<std::int16_t>(cisla[j]);
                    picked = j;
                }
            }
            cisla[10 + i] = extreme;
            out.Put(i, IntToStr(extreme));
            cisla[picked] = marker;
        }
        // The rounds used the current numbers up; the input list still holds
        // them in drawn order.
        for (std::int16_t j = 0; j < 10; ++j)
            cisla[j] = vcl::StrToInt(inp.Get(j));
    }

    void clear(TStrings& out)
    {
        for (std::int16_t i = 0; i < 10; ++i)
            out.Put(i, blankLine);
    }

} // namespace

void go_up(TStrings& inp, TStrings& out)
{
    order(inp, out, std::numeric_limits<std::int16_t>::max(),
        [](std::int32_t value, std::int16_t extreme) { return value < extreme; });
}

void go_down(TStrings& inp, TStrings& out)
{
    order(inp, out, std::numeric_limits<std::int16_t>::min(),
        [](std::int32_t value, std::int16_t extreme) { return value > extreme; });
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
    const std::string text = IntToStr(maximum);
    out.Put(0, text);
    return text;
}

} // namespace workbench
