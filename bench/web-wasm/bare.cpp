// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of any WebAssembly page: bench/web/'s bare page with its ten
// numbers drawn by a tiny module under emscripten's plain runtime (no
// embind), so that the browser fetches, compiles and starts a module before
// the numbers stand, as it does for Kvadrel. `make bench-web` builds it
// into build-bench-web/ with the bare page's markup and style.
#include <emscripten/emscripten.h>

// The bare page's script after its generator: the lists and the clock
// (its strings in double quotes, which the preprocessor takes whole).
// clang-format off
EM_JS(void, show, (const int* numbers), {
    const list = [];
    for (let i = 0; i < 10; ++i)
        list.push(HEAP32[(numbers >> 2) + i]);
    document.getElementById("inp").value = list.join("\n");
    document.getElementById("out").value = Array(10).fill(" ").join("\n");
    const clock = document.getElementById("time");
    const format = new Intl.DateTimeFormat(navigator.language, { timeStyle: "medium" });
    let shown = "";
    function tick() {
        const text = format.format(new Date());
        if (text !== shown) {
            clock.textContent = text;
            shown = text;
        }
    }
    tick();
    setInterval(tick, 100);
    document.documentElement.dataset.running = "";
});
// clang-format on

namespace {

unsigned state = 1;

// Kvadrel's generator from state 1, as bare.js has it.
int draw()
{
    state = state * 22695477U + 1;
    return static_cast<int>(((state >> 16) & 0x7FFF) * 999 / 32767);
}

} // namespace

int main()
{
    int numbers[10];
    for (int& number : numbers)
        number = draw();
    show(numbers);
    return 0;
}
