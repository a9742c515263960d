// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* exported KvadrelCombobox */

// An editable box with a list (the WAI-ARIA combobox pattern), as the colour
// box is: its button, Alt+Down or F4 open the list with all its items,
// whatever the box holds; arrows move in it, Enter or a click takes an item
// into the box, Esc closes it. Closed, Up and Down step through the items,
// as on the desktop; the window's command then applies the item. The box
// keeps the focus when its button or list is pressed; the focus or a click
// going elsewhere closes the list.
class KvadrelCombobox {
    constructor(box) {
        this.box = box;
        this.list = document.getElementById(box.getAttribute('aria-controls'));
        this.button = document.querySelector('button[aria-controls="' + this.list.id + '"]');
        box.addEventListener('keydown', (event) => {
            if (this.onKey(event)) {
                event.preventDefault();
                event.stopPropagation();
            }
        });
        for (const part of [this.button, this.list])
            part.addEventListener('mousedown', (event) => event.preventDefault());
        this.button.addEventListener('click', () => {
            this.show(!this.isOpen());
            box.focus();
        });
        this.list.addEventListener('click', (event) => {
            const option = event.target.closest('[role="option"]');
            if (!option)
                return;
            box.value = option.textContent;
            this.show(false);
            box.focus();
        });
        document.addEventListener('click', (event) => {
            if (!this.button.contains(event.target) && !this.list.contains(event.target) && this.isOpen())
                this.show(false);
        });
        document.addEventListener('focusin', (event) => {
            if (event.target !== box && this.isOpen())
                this.show(false);
        });
    }

    get options() {
        return Array.from(this.list.querySelectorAll('[role="option"]'));
    }

    isOpen() {
        return this.box.getAttribute('aria-expanded') === 'true';
    }

    mark(option) {
        for (const o of this.options)
            o.setAttribute('aria-selected', String(o === option));
        if (option) {
            this.box.setAttribute('aria-activedescendant', option.id);
            option.scrollIntoView({ block: 'nearest' });
        } else
            this.box.removeAttribute('aria-activedescendant');
    }

    show(open) {
        this.list.hidden = !open;
        for (const e of [this.box, this.button])
            e.setAttribute('aria-expanded', String(open));
        this.mark(open ? this.options.find((o) => o.textContent === this.box.value) : null);
    }

    onKey(event) {
        const box = this.box;
        if (event.ctrlKey || event.metaKey)
            return false;
        const vertical = event.key === 'ArrowDown' || event.key === 'ArrowUp';
        if ((event.altKey && vertical) || (event.key === 'F4' && !event.altKey)) {
            this.show(!this.isOpen());
            return true;
        }
        if (event.altKey || event.shiftKey)
            return false;
        const all = this.options;
        const step = event.key === 'ArrowDown' ? 1 : -1;
        const within = (i) => all[Math.max(0, Math.min(all.length - 1, i))];
        if (this.isOpen()) {
            const marked = all.findIndex((o) => o.id === box.getAttribute('aria-activedescendant'));
            if (vertical)
                this.mark(within(marked < 0 ? 0 : marked + step));
            else if (event.key === 'Enter' && marked >= 0) {
                box.value = all[marked].textContent;
                this.show(false);
            } else if (event.key === 'Escape')
                this.show(false);
            else
                return false;
            return true;
        }
        if (!vertical)
            return false;
        const at = all.findIndex((o) => o.textContent === box.value);
        box.value = within(at < 0 ? 0 : at + step).textContent;
        box.select();
        return true;
    }
}
