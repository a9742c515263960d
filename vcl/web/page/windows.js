// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* global kvadrelCommand */
/* exported KvadrelWindow */

// One of the program's windows (the WAI-ARIA dialog pattern for all but the
// main one): its buttons and close box hand their presses to the program
// under the window's and the control's names. A modal window (a <dialog>)
// takes every key while it is open, and does nothing with any but Esc, its
// own, as on the desktop: no other key reaches the browser (F1, Ctrl+G) or
// the close box (Enter, space). A window in the page (Nápověda) presses its
// default button on Esc, and on Enter where no button has the focus; it
// comes to the front when it is used, and moves by its caption.
//
// The main window's keys act wherever the focus is, as a desktop window's
// accelerators: the shortcuts its menu shows, Alt with an underlined letter
// (of the window in use: another window's buttons, or the main window's
// with its menu bar), Alt or F10 alone into the menu bar and out.
class KvadrelWindow {
    constructor(element, menubar) {
        this.element = element;
        element.addEventListener('click', (event) => this.onClick(event));
        if (element.tagName === 'DIALOG') {
            document.addEventListener('keydown', (event) => {
                if (element.open && event.key !== 'Escape') {
                    event.preventDefault();
                    event.stopPropagation();
                }
            }, true);
        } else if (element.classList.contains('main'))
            this.takeKeys(menubar);
        else {
            element.addEventListener('keydown', (event) => this.onKey(event));
            document.addEventListener('focusin', (event) => {
                element.style.zIndex = element.contains(event.target) ? '6' : '4';
            });
            this.dragByCaption();
        }
    }

    onClick(event) {
        const button = event.target.closest('button[data-name]');
        if (!button || !this.element.contains(button))
            return;
        if (button.classList.contains('close') && this.element.tagName === 'DIALOG')
            this.element.close();
        else
            kvadrelCommand(this.element.id, button.dataset.name);
    }

    onKey(event) {
        const button = this.element.querySelector('button[data-default]');
        if (button && (event.key === 'Escape' || (event.key === 'Enter' && event.target.tagName !== 'BUTTON'))) {
            event.preventDefault();
            kvadrelCommand(this.element.id, button.dataset.name);
        }
    }

    // The window moves by its caption, within the screen where it fits (its
    // caption always on it). The pointer's release, a cancelled touch or a
    // lost capture ends a drag and removes its listeners.
    dragByCaption() {
        const window = this.element;
        const caption = window.querySelector('.caption');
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

    takeKeys(menubar) {
        const quiet = () => !document.getElementById('ended').hidden || !!document.querySelector('dialog[open]');
        // A bare Alt, pressed and released, enters the menu bar or leaves it.
        let altAlone = false;
        document.addEventListener('keydown', (event) => {
            altAlone = event.key === 'Alt' && !event.ctrlKey;
        }, true);
        document.addEventListener('keyup', (event) => {
            if (event.key === 'Alt' && altAlone && menubar && !quiet()) {
                event.preventDefault();
                menubar.toggle();
            }
            altAlone = false;
        }, true);
        document.addEventListener('keydown', (event) => {
            if (!quiet() && this.onAccelerator(event, menubar)) {
                event.preventDefault();
                event.stopPropagation();
            }
        });
    }

    onAccelerator(event, menubar) {
        const item = Array.from(this.element.querySelectorAll('[aria-keyshortcuts]')).find((e) => pressed(event, e));
        if (item) {
            if (menubar)
                menubar.close();
            kvadrelCommand(this.element.id, item.dataset.name);
            return true;
        }
        // Alt alone with a letter: Ctrl+Alt is how Windows reports AltGr,
        // which types a character ("@" is AltGr+V on a Czech keyboard).
        const plainAlt = event.altKey && !event.ctrlKey && !event.metaKey && !event.getModifierState('AltGraph');
        if (plainAlt && (event.key.length === 1 || /^Key[A-Z]$/.test(event.code))) {
            const letter = /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : event.key.toLowerCase();
            const other = Array.from(document.querySelectorAll('.window')).find((w) => w !== this.element
                && !w.hidden && w.contains(document.activeElement));
            const scope = Array.from((other || this.element).querySelectorAll('button[data-mnemonic]'))
                .concat(other || !menubar ? [] : menubar.items);
            const match = scope.find((e) => e.dataset.mnemonic === letter);
            if (match) {
                if (match.getAttribute('role') === 'menuitem')
                    menubar.activate(match);
                else {
                    match.focus();
                    kvadrelCommand(match.closest('.window').id, match.dataset.name);
                }
                return true;
            }
        }
        if (event.key === 'Alt') {
            event.preventDefault(); // its release enters or leaves the menu bar
            return false;
        }
        if (event.key === 'F10' && !event.ctrlKey && !event.shiftKey && !event.altKey && menubar) {
            event.preventDefault();
            menubar.toggle();
        }
        return false;
    }
}

// Whether a key is an element's shortcut, as aria-keyshortcuts writes it
// (Control+G, Shift+Insert, F1): its Control, Shift and Alt exactly, and its
// key; a letter whatever the keyboard layout.
function pressed(event, element) {
    const parts = element.getAttribute('aria-keyshortcuts').split('+');
    const key = parts.pop();
    const held = { Control: event.ctrlKey, Shift: event.shiftKey, Alt: event.altKey };
    if (Object.keys(held).some((m) => parts.includes(m) !== held[m]))
        return false;
    if (/^Key[A-Z]$/.test(event.code || ''))
        return event.code.slice(3) === key;
    return (event.key === ' ' ? 'Space' : event.key).toUpperCase() === key.toUpperCase();
}
