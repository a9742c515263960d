// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the platform layer, one pattern of the WAI-ARIA
// Authoring Practices a file, each bound to its own elements: this one loads
// the program, hands it commands (kvadrelCommand(form, control)) and watches
// for a new build; menubar.js, combobox.js and windows.js run the menu bar,
// the colour box and the windows; start.js binds them to the page. The
// program does the rest; the layout is CSS's. They open kvadrel.js (emcc
// --pre-js, in that order), so the page loads one script.

/* exported kvadrelCommand */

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
        } catch {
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
    for (const busy of document.querySelectorAll('[aria-busy="true"]'))
        busy.removeAttribute('aria-busy');
    for (const command of kvadrelWaiting.splice(0))
        Module.ccall('kvadrelDispatch', null, ['string', 'string'], command);
    kvadrelWatchUpdates();
}];

// A command for the program: a control of a window, by their names. Given
// before the program runs, it waits; after the program failed to load, it
// is dropped.
function kvadrelCommand(form, control) {
    if (kvadrelReady)
        Module.ccall('kvadrelDispatch', null, ['string', 'string'], [form, control]);
    else if (!('failed' in document.documentElement.dataset))
        kvadrelWaiting.push([form, control]);
}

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
    const offer = (registration) => {
        if (registration.waiting && navigator.serviceWorker.controller) {
            kvadrelNotice('update-text', () => {
                const worker = registration.waiting;
                if (!worker) // it took over meanwhile
                    return location.reload();
                worker.addEventListener('statechange', () => {
                    if (worker.state === 'activated')
                        location.reload();
                });
                worker.postMessage('activate');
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
