// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* global KvadrelMenubar, KvadrelCombobox, KvadrelWindow */

// Binds each pattern to its elements once the page is there: every menu
// bar, combo box and window the page's markup has.
(function () {
    'use strict';

    function start() {
        const menubars = Array.from(document.querySelectorAll('[role="menubar"]'), (bar) => new KvadrelMenubar(bar));
        for (const box of document.querySelectorAll('[role="combobox"]'))
            new KvadrelCombobox(box);
        for (const window of document.querySelectorAll('.window'))
            new KvadrelWindow(window, menubars.find((m) => window.contains(m.bar)));
        // The first tab stop has the keyboard at start, unless the person
        // has put it elsewhere already. (Not autofocus: WebKit applies that
        // at a later rendering update, even after a click has moved the
        // focus.)
        const first = document.querySelector('[data-start-focus]');
        if (first && (!document.activeElement || document.activeElement === document.body))
            first.focus();
    }

    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', start);
    else
        start();
})();
