// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the platform layer: hands clicks, shortcuts and
// mnemonics to the program (kvadrelDispatch(form, control)), runs the menu
// bar and the colour box's list by keyboard and mouse and moves the help
// window by its caption. The program does the rest; the layout is CSS's.
// It opens kvadrel.js (emcc --pre-js), so the page loads one script.

// The program takes commands once its main has run; a command given before
// waits for it. Until then the main window says it is busy.
let kvadrelReady = false;
const kvadrelWaiting = [];

// The program starts in a task of its own after the module's instantiation:
// compiling, instantiating and main are each a shorter task, and the page
// answers input between them. The first use of Intl in a tab sets up the
// browser's locale data, tens of milliseconds that would fall in main's task
// (the clock's first text): it is done beforehand, in steps of a task each,
// from the first frame on while the module loads, the steps left at the
// latest just before main.
const kvadrelWarmIntl = (function () {
    const language = navigator.language;
    const steps = [
        () => new Intl.Locale(language).maximize(),
        () => Intl.Collator.supportedLocalesOf(language),
        () => Intl.DateTimeFormat.supportedLocalesOf(language),
        () => new Intl.DateTimeFormat(language, { timeStyle: 'medium' }).format(0),
    ];
    return function warm(done) {
        const step = steps.shift();
        if (!step) {
            if (done)
                done();
            return;
        }
        try {
            step();
        } catch (error) {
            // a language Intl refuses: the program takes Intl's default then
        }
        setTimeout(() => warm(done));
    };
})();
requestAnimationFrame(() => setTimeout(() => kvadrelWarmIntl()));
Module.preRun = [function () {
    addRunDependency('start');
    setTimeout(() => kvadrelWarmIntl(() => removeRunDependency('start')));
}];
Module.onRuntimeInitialized = function () {
    document.documentElement.dataset.ready = '';
};
Module.postRun = [function () {
    kvadrelReady = true;
    document.getElementById('TForm1').removeAttribute('aria-busy');
    for (const command of kvadrelWaiting.splice(0))
        Module.ccall('kvadrelDispatch', null, ['string', 'string'], command);
    kvadrelWatchUpdates();
}];

// A notice from one of the page's templates in the live region, with its
// button's action.
function kvadrelNotice(template, action) {
    const notice = document.getElementById('notice');
    notice.replaceChildren(document.getElementById(template).content.cloneNode(true));
    notice.querySelector('button').addEventListener('click', action);
}

// The program could not load (a missing file, no network): the page says
// so and offers to try again; commands given meanwhile are dropped.
Module.onAbort = function () {
    kvadrelWaiting.length = 0;
    document.documentElement.dataset.failed = '';
    kvadrelNotice('failed-text', () => location.reload());
};

// The service worker only once the program runs: on a first visit its
// start and the download of its cache would otherwise take the processor
// and the server from the program's own start. A new build it finds waits
// until no page of the old one is open; the page says it is ready, and on
// the user's word it takes over and the page loads it, all of it.
function kvadrelWatchUpdates() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:')
        return;
    let asked = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (asked)
            location.reload();
    });
    const offer = (registration) => {
        if (registration.waiting && navigator.serviceWorker.controller) {
            kvadrelNotice('update-text', () => {
                asked = true;
                registration.waiting.postMessage('activate');
            });
        }
    };
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then((registration) => {
        offer(registration);
        registration.addEventListener('updatefound', () => {
            const worker = registration.installing;
            worker.addEventListener('statechange', () => {
                if (worker.state === 'installed')
                    offer(registration);
            });
        });
        // WebKit looks for a new worker in the HTTP cache all the same: the
        // worker's file is fetched afresh first, so a host's max-age cannot
        // hide a new build.
        return fetch('sw.js', { cache: 'reload' }).then(() => registration.update());
    }).catch(() => {});
}

(function () {
    'use strict';
    const $ = (selector, root) => (root || document).querySelector(selector);
    const $$ = (selector, root) => Array.from((root || document).querySelectorAll(selector));

    function dispatch(form, control) {
        if (kvadrelReady)
            Module.ccall('kvadrelDispatch', null, ['string', 'string'], [form, control]);
        else if (!('failed' in document.documentElement.dataset))
            kvadrelWaiting.push([form, control]);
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
        // Alt alone with a letter: Ctrl+Alt is how Windows reports AltGr,
        // which types a character ("@" is AltGr+V on a Czech keyboard).
        const plainAlt = event.altKey && !event.ctrlKey && !event.metaKey && !event.getModifierState('AltGraph');
        if (plainAlt && (event.key.length === 1 || /^Key[A-Z]$/.test(event.code))) {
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
        if (comboKey(event)) {
            event.preventDefault();
            event.stopPropagation();
            return;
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

    // The colour box's list (the WAI-ARIA combobox pattern): its button,
    // Alt+Down or F4 open it with all its items, whatever the box holds;
    // arrows move in it, Enter or a click takes an item into the box, Esc
    // closes it. Closed, Up and Down step through the items, as on the
    // desktop; Barva then applies the item.
    const comboList = (box) => document.getElementById(box.getAttribute('aria-controls'));
    const options = (box) => $$('[role="option"]', comboList(box));
    const isOpen = (box) => box.getAttribute('aria-expanded') === 'true';

    function markOption(box, option) {
        for (const o of options(box))
            o.setAttribute('aria-selected', String(o === option));
        if (option) {
            box.setAttribute('aria-activedescendant', option.id);
            option.scrollIntoView({ block: 'nearest' });
        } else
            box.removeAttribute('aria-activedescendant');
    }

    function showList(box, open) {
        comboList(box).hidden = !open;
        for (const e of [box, document.getElementById(box.id + '-open')])
            e.setAttribute('aria-expanded', String(open));
        markOption(box, open ? options(box).find((o) => o.textContent === box.value) : null);
    }

    function closeLists(except) {
        for (const box of $$('[role="combobox"][aria-expanded="true"]')) {
            if (box !== except)
                showList(box, false);
        }
    }

    function comboKey(event) {
        const box = event.target;
        if (box.getAttribute('role') !== 'combobox' || event.ctrlKey || event.metaKey)
            return false;
        const vertical = event.key === 'ArrowDown' || event.key === 'ArrowUp';
        if ((event.altKey && vertical) || (event.key === 'F4' && !event.altKey)) {
            showList(box, !isOpen(box));
            return true;
        }
        if (event.altKey || event.shiftKey)
            return false;
        const all = options(box);
        const step = event.key === 'ArrowDown' ? 1 : -1;
        if (isOpen(box)) {
            const marked = all.findIndex((o) => o.id === box.getAttribute('aria-activedescendant'));
            if (vertical)
                markOption(box, all[Math.max(0, Math.min(all.length - 1, marked < 0 ? 0 : marked + step))]);
            else if (event.key === 'Enter' && marked >= 0) {
                box.value = all[marked].textContent;
                showList(box, false);
            } else if (event.key === 'Escape')
                showList(box, false);
            else
                return false;
            return true;
        }
        if (!vertical)
            return false;
        const at = all.findIndex((o) => o.textContent === box.value);
        box.value = all[Math.max(0, Math.min(all.length - 1, at < 0 ? 0 : at + step))].textContent;
        box.select();
        return true;
    }

    function onComboClick(event) {
        const drop = event.target.closest('button.drop');
        const option = event.target.closest('[role="option"]');
        const box = drop ? document.getElementById(drop.getAttribute('aria-controls').replace(/-items$/, ''))
            : option ? $('[aria-controls="' + option.parentElement.id + '"][role="combobox"]') : null;
        closeLists(box);
        if (!box)
            return false;
        if (drop)
            showList(box, !isOpen(box));
        else {
            box.value = option.textContent;
            showList(box, false);
        }
        box.focus();
        return true;
    }

    function onClick(event) {
        if (ended() || onComboClick(event))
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
        closeLists(event.target);
        // The help window comes to the front when it is used.
        const window = event.target.closest('.window');
        if (window && window.id === 'TForm2')
            window.style.zIndex = '6';
        else if ($('#TForm2'))
            $('#TForm2').style.zIndex = '4';
    }

    // The help window moves by its caption, within the screen where it fits
    // (its caption always on it). The pointer's release, a cancelled touch
    // or a lost capture ends a drag and removes its listeners.
    function dragByCaption(window) {
        const caption = $('.caption', window);
        const within = (value, low, high) => Math.max(low, Math.min(value, high));
        caption.addEventListener('pointerdown', (event) => {
            if (event.target.closest('button') || !event.isPrimary)
                return;
            event.preventDefault();
            const startX = event.clientX, startY = event.clientY;
            const left = window.offsetLeft, top = window.offsetTop;
            const drag = new AbortController();
            const own = (e) => e.pointerId === event.pointerId;
            caption.setPointerCapture(event.pointerId);
            caption.addEventListener('pointermove', (e) => {
                if (!own(e))
                    return;
                const screen = document.documentElement;
                window.style.left = within(left + e.clientX - startX, screen.scrollLeft,
                    screen.scrollLeft + screen.clientWidth - window.offsetWidth) + 'px';
                window.style.top = within(top + e.clientY - startY, screen.scrollTop,
                    screen.scrollTop + screen.clientHeight - window.offsetHeight) + 'px';
            }, { signal: drag.signal });
            for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
                caption.addEventListener(end, (e) => {
                    if (own(e))
                        drag.abort();
                }, { signal: drag.signal });
            }
        });
    }

    function start() {
        document.addEventListener('keydown', (event) => {
            altAlone = event.key === 'Alt' && !event.ctrlKey;
            onKey(event);
        }, true);
        document.addEventListener('keyup', onKeyUp, true);
        document.addEventListener('click', onClick);
        document.addEventListener('focusin', onFocusIn);
        // The colour box keeps the focus when its button or list is pressed.
        document.addEventListener('mousedown', (event) => {
            if (event.target.closest('button.drop, [role="listbox"]'))
                event.preventDefault();
        });
        dragByCaption($('#TForm2'));
        // The first tab stop has the keyboard at start, unless the person
        // has put it elsewhere already. (Not autofocus: WebKit applies that
        // at a later rendering update, even after a click has moved the
        // focus.)
        const first = $('[data-start-focus]');
        if (first && (!document.activeElement || document.activeElement === document.body))
            first.focus();
    }

    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', start);
    else
        start();
})();
