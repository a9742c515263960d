// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the platform layer: hands clicks, shortcuts and
// mnemonics to the program (kvadrelDispatch(form, control)), runs the menu
// bar by keyboard and mouse, moves the help window by its caption and
// scales the windows down to a narrow screen. The program does the rest.
// It opens kvadrel.js (emcc --pre-js), so the page loads one script.

// The program takes commands once its runtime stands (its main runs next).
let kvadrelReady = false;
Module.onRuntimeInitialized = function () {
    kvadrelReady = true;
    document.documentElement.dataset.ready = '';
};
// The service worker only once the program runs: on a first visit its
// start and the download of its cache would otherwise take the processor
// and the server from the program's own start.
Module.postRun = [function () {
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
        navigator.serviceWorker.register('sw.js').catch(() => {});
}];

(function () {
    'use strict';
    const $ = (selector, root) => (root || document).querySelector(selector);
    const $$ = (selector, root) => Array.from((root || document).querySelectorAll(selector));

    function dispatch(form, control) {
        if (kvadrelReady)
            Module.ccall('kvadrelDispatch', null, ['string', 'string'], [form, control]);
    }

    function formOf(element) {
        const window = element.closest('.window');
        return window ? window.id : '';
    }

    // The menu bar (WAI-ARIA menubar pattern).
    const menubar = () => $('[role="menubar"]');
    const topItems = () => $$(':scope > li > [role="menuitem"], :scope > li[role="menuitem"]', menubar());
    const submenu = (item) => item && document.getElementById(item.id + '-menu');
    let menuReturn = null; // what had the focus before the menu bar took it

    function openMenu(item, focusLast) {
        closeMenus();
        const menu = submenu(item);
        if (!menu)
            return;
        item.setAttribute('aria-expanded', 'true');
        menu.hidden = false;
        const entries = $$('[role="menuitem"]', menu);
        (focusLast ? entries[entries.length - 1] : entries[0]).focus();
    }

    function closeMenus() {
        for (const item of topItems()) {
            if (item.getAttribute('aria-expanded') === 'true') {
                item.setAttribute('aria-expanded', 'false');
                submenu(item).hidden = true;
            }
        }
    }

    function enterMenubar(item) {
        if (!menubar().contains(document.activeElement))
            menuReturn = document.activeElement;
        item.focus();
    }

    function leaveMenubar() {
        closeMenus();
        if (menuReturn && menuReturn.isConnected && menuReturn !== document.body)
            menuReturn.focus();
        else if (menubar().contains(document.activeElement))
            document.activeElement.blur();
        menuReturn = null;
    }

    function activate(item) {
        if (item.getAttribute('aria-haspopup')) {
            enterMenubar(item);
            openMenu(item);
            return;
        }
        leaveMenubar();
        dispatch('TForm1', item.dataset.name);
    }

    function moveAlong(list, from, step) {
        const i = list.indexOf(from);
        return list[(i + step + list.length) % list.length];
    }

    function menuKey(event) {
        const item = event.target.closest('[role="menuitem"]');
        if (!item || !menubar().contains(item))
            return false;
        const top = topItems();
        const inMenu = !top.includes(item);
        const owner = inMenu ? document.getElementById(item.closest('[role="menu"]').id.replace(/-menu$/, '')) : item;
        switch (event.key) {
        case 'ArrowRight':
        case 'ArrowLeft': {
            const next = moveAlong(top, owner, event.key === 'ArrowRight' ? 1 : -1);
            if (inMenu && submenu(next))
                openMenu(next);
            else {
                closeMenus();
                next.focus();
            }
            return true;
        }
        case 'ArrowDown':
        case 'ArrowUp':
            if (inMenu)
                moveAlong($$('[role="menuitem"]', item.closest('[role="menu"]')), item, event.key === 'ArrowDown' ? 1 : -1).focus();
            else if (submenu(item))
                openMenu(item, event.key === 'ArrowUp');
            return true;
        case 'Enter':
        case ' ':
            activate(item);
            return true;
        case 'Escape':
            if (inMenu) {
                closeMenus();
                owner.focus();
            } else
                leaveMenubar();
            return true;
        case 'Tab':
            leaveMenubar();
            return false;
        default:
            if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) {
                const scope = inMenu ? $$('[role="menuitem"]', item.closest('[role="menu"]')) : top;
                const match = scope.find((e) => e.dataset.mnemonic === event.key.toLowerCase());
                if (match)
                    activate(match);
                return true;
            }
        }
        return false;
    }

    // A key as the .ui files write a shortcut: Ctrl+G, Shift+Ins, F1.
    function shortcutOf(event) {
        const names = { Insert: 'Ins', Delete: 'Del', Escape: 'Esc', Enter: 'Return', PageUp: 'PgUp', PageDown: 'PgDown' };
        let key = names[event.key] || event.key;
        if (key.length === 1)
            key = key.toUpperCase();
        if (event.code && /^Key[A-Z]$/.test(event.code))
            key = event.code.slice(3); // the letter whatever the keyboard layout
        return (event.ctrlKey ? 'Ctrl+' : '') + (event.shiftKey ? 'Shift+' : '') + (event.altKey ? 'Alt+' : '') + key;
    }

    const modalOpen = () => !!$('dialog[open]');
    const ended = () => !$('#ended').hidden;

    function onKey(event) {
        if (ended())
            return;
        if (modalOpen()) {
            // Only the modal window takes keys, and only Esc does anything
            // there (the dialog's own), as on the desktop: no other key
            // reaches the browser (F1, Ctrl+G) or the close box (Enter, space).
            if (event.key !== 'Escape') {
                event.preventDefault();
                event.stopPropagation();
            }
            return;
        }
        if (menuKey(event)) {
            event.preventDefault();
            event.stopPropagation();
            return;
        }
        const shortcut = shortcutOf(event);
        const item = $$('[data-shortcut]').find((e) => e.dataset.shortcut === shortcut);
        if (item) {
            // The window's shortcuts come first, whatever has the focus.
            event.preventDefault();
            event.stopPropagation();
            closeMenus();
            dispatch('TForm1', item.dataset.name);
            return;
        }
        const help = $('#TForm2');
        const inHelp = !help.hidden && help.contains(document.activeElement);
        if (event.altKey && !event.ctrlKey && event.key.length === 1 || (event.altKey && /^Key[A-Z]$/.test(event.code))) {
            const letter = /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : event.key.toLowerCase();
            const scope = inHelp ? $$('button[data-mnemonic]', help) : $$('#TForm1 button[data-mnemonic]').concat(topItems());
            const match = scope.find((e) => e.dataset.mnemonic === letter);
            if (match) {
                event.preventDefault();
                event.stopPropagation();
                if (match.getAttribute('role') === 'menuitem')
                    activate(match);
                else {
                    match.focus();
                    dispatch(formOf(match), match.dataset.name);
                }
                return;
            }
        }
        if (event.key === 'Alt') {
            event.preventDefault(); // its release enters or leaves the menu bar
            return;
        }
        if (event.key === 'F10' && !event.ctrlKey && !event.shiftKey && !event.altKey) {
            event.preventDefault();
            if (menubar().contains(document.activeElement))
                leaveMenubar();
            else
                enterMenubar(topItems()[0]);
            return;
        }
        if (inHelp && (event.key === 'Escape' || (event.key === 'Enter' && event.target.tagName !== 'BUTTON'))) {
            // Esc and Enter press Zpět.
            event.preventDefault();
            dispatch('TForm2', $('button[data-default]', help).dataset.name);
        }
    }

    // A bare Alt press and release enters the menu bar, as on the desktop.
    let altAlone = false;
    function onKeyUp(event) {
        if (event.key === 'Alt' && altAlone && !modalOpen() && !ended()) {
            event.preventDefault();
            if (menubar().contains(document.activeElement))
                leaveMenubar();
            else
                enterMenubar(topItems()[0]);
        }
        altAlone = false;
    }

    function onClick(event) {
        if (ended())
            return;
        const item = event.target.closest('[role="menuitem"]');
        if (item && menubar().contains(item)) {
            if (item.getAttribute('aria-expanded') === 'true')
                leaveMenubar();
            else
                activate(item);
            return;
        }
        if (!event.target.closest('[role="menubar"]'))
            closeMenus();
        const button = event.target.closest('button[data-name]');
        if (!button)
            return;
        if (button.classList.contains('close')) {
            const window = button.closest('.window');
            if (window.tagName === 'DIALOG')
                window.close();
            else
                dispatch(window.id, 'close');
            return;
        }
        dispatch(formOf(button), button.dataset.name);
    }

    function onFocusIn(event) {
        if (menubar() && !menubar().contains(event.target))
            closeMenus();
        // The help window comes to the front when it is used.
        const window = event.target.closest('.window');
        if (window && window.id === 'TForm2')
            window.style.zIndex = '6';
        else if ($('#TForm2'))
            $('#TForm2').style.zIndex = '4';
    }

    // The help window moves by its caption.
    function dragByCaption(window) {
        const caption = $('.caption', window);
        caption.addEventListener('pointerdown', (event) => {
            if (event.target.closest('button'))
                return;
            event.preventDefault();
            const startX = event.clientX, startY = event.clientY;
            const left = window.offsetLeft, top = window.offsetTop;
            caption.setPointerCapture(event.pointerId);
            const move = (e) => {
                window.style.left = Math.max(0, left + (e.clientX - startX) / scale) + 'px';
                window.style.top = Math.max(0, top + (e.clientY - startY) / scale) + 'px';
            };
            const stop = () => {
                caption.removeEventListener('pointermove', move);
                caption.removeEventListener('pointerup', stop);
            };
            caption.addEventListener('pointermove', move);
            caption.addEventListener('pointerup', stop);
        });
    }

    // On a screen narrower than the main window, everything scales down. The
    // scale is set only when it changes: a new value restyles the whole page.
    let scale = 1; // the stylesheet's
    function fit() {
        const width = $('#TForm1').offsetWidth + 2;
        const fitting = Math.min(1, document.documentElement.clientWidth / width);
        if (fitting !== scale) {
            scale = fitting;
            document.documentElement.style.setProperty('--scale', String(scale));
        }
    }

    function start() {
        document.addEventListener('keydown', (event) => {
            altAlone = event.key === 'Alt';
            onKey(event);
        }, true);
        document.addEventListener('keyup', onKeyUp, true);
        document.addEventListener('click', onClick);
        document.addEventListener('focusin', onFocusIn);
        dragByCaption($('#TForm2'));
        window.addEventListener('resize', fit);
        fit();
    }

    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', start);
    else
        start();
})();
