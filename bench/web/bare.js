// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The same start as Kvadrel's (the generator from state 1, ten numbers) and
// its clock: a tick every 100 ms, the text written when it changes.
'use strict';
let state = 1;
function draw() {
    state = (Math.imul(state, 22695477) + 1) >>> 0;
    return Math.floor(((state >>> 16) & 0x7FFF) * 999 / 32767);
}
const numbers = [];
for (let i = 0; i < 10; ++i)
    numbers.push(draw());
document.getElementById('inp').value = numbers.join('\n');
document.getElementById('out').value = Array(10).fill(' ').join('\n');
const clock = document.getElementById('time');
const format = new Intl.DateTimeFormat(navigator.language, { timeStyle: 'medium' });
let shown = '';
function tick() {
    const text = format.format(new Date());
    if (text !== shown) {
        clock.textContent = text;
        shown = text;
    }
}
tick();
setInterval(tick, 100);
document.documentElement.dataset.running = '';
