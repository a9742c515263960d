// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* global kvadrelCommand */
/* exported KvadrelMenubar */

// A window's menu bar (the WAI-ARIA menubar pattern): arrows move along
// the bar and in a menu, Enter or space or an item's underlined letter
// chooses, Esc goes back a level; a click opens a menu or chooses; the
// focus or a click going elsewhere closes the menus. Its items hand their
// commands to the program under their names.
class KvadrelMenubar {
    constructor(bar) {
        this.bar = bar;
        this.returnTo = null; // what had the focus before the menu bar took it
        bar.addEventListener('keydown', (event) => {
            if (this.onKey(event)) {
                event.preventDefault();
                event.stopPropagation();
            }
        });
        bar.addEventListener('click', (event) => this.onClick(event));
        document.addEventListener('click', (event) => {
            if (!bar.contains(event.target))
                this.close();
        });
        document.addEventListener('focusin', (event) => {
            if (!bar.contains(event.target))
                this.close();
        });
    }

    get items() {
        return Array.from(this.bar.querySelectorAll(':scope > li > [role="menuitem"], :scope > li[role="menuitem"]'));
    }

    submenu(item) {
        return item && document.getElementById(item.id + '-menu');
    }

    entries(menu) {
        return Array.from(menu.querySelectorAll('[role="menuitem"]'));
    }

    hasFocus() {
        return this.bar.contains(document.activeElement);
    }

    open(item, focusLast) {
        this.close();
        const menu = this.submenu(item);
        if (!menu)
            return;
        item.setAttribute('aria-expanded', 'true');
        menu.hidden = false;
        const entries = this.entries(menu);
        (focusLast ? entries[entries.length - 1] : entries[0]).focus();
    }

    close() {
        for (const item of this.items) {
            if (item.getAttribute('aria-expanded') === 'true') {
                item.setAttribute('aria-expanded', 'false');
                this.submenu(item).hidden = true;
            }
        }
    }

    enter(item) {
        if (!this.hasFocus())
            this.returnTo = document.activeElement;
        item.focus();
    }

    leave() {
        this.close();
        if (this.returnTo && this.returnTo.isConnected && this.returnTo !== document.body)
            this.returnTo.focus();
        else if (this.hasFocus())
            document.activeElement.blur();
        this.returnTo = null;
    }

    // Alt or F10 alone: into the menu bar, or out of it.
    toggle() {
        if (this.hasFocus())
            this.leave();
        else
            this.enter(this.items[0]);
    }

    activate(item) {
        if (item.getAttribute('aria-haspopup')) {
            this.enter(item);
            this.open(item);
            return;
        }
        this.leave();
        kvadrelCommand(item.closest('.window').id, item.dataset.name);
    }

    onKey(event) {
        const item = event.target.closest('[role="menuitem"]');
        if (!item)
            return false;
        const top = this.items;
        const inMenu = !top.includes(item);
        const owner = inMenu ? document.getElementById(item.closest('[role="menu"]').id.replace(/-menu$/, '')) : item;
        const along = (list, from, step) => list[(list.indexOf(from) + step + list.length) % list.length];
        switch (event.key) {
        case 'ArrowRight':
        case 'ArrowLeft': {
            const next = along(top, owner, event.key === 'ArrowRight' ? 1 : -1);
            if (inMenu && this.submenu(next))
                this.open(next);
            else {
                this.close();
                next.focus();
            }
            return true;
        }
        case 'ArrowDown':
        case 'ArrowUp':
            if (inMenu)
                along(this.entries(item.closest('[role="menu"]')), item, event.key === 'ArrowDown' ? 1 : -1).focus();
            else if (this.submenu(item))
                this.open(item, event.key === 'ArrowUp');
            return true;
        case 'Enter':
        case ' ':
            this.activate(item);
            return true;
        case 'Escape':
            if (inMenu) {
                this.close();
                owner.focus();
            } else
                this.leave();
            return true;
        case 'Tab':
            this.leave();
            return false;
        default:
            if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) {
                const scope = inMenu ? this.entries(item.closest('[role="menu"]')) : top;
                const match = scope.find((e) => e.dataset.mnemonic === event.key.toLowerCase());
                if (match)
                    this.activate(match);
                return true;
            }
        }
        return false;
    }

    onClick(event) {
        const item = event.target.closest('[role="menuitem"]');
        if (!item)
            return;
        if (item.getAttribute('aria-expanded') === 'true')
            this.leave();
        else
            this.activate(item);
    }
}
