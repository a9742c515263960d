// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the site in the browser's cache, so Kvadrel opens offline after the
// first visit. The build puts in the version (from the files' contents) and
// each file with the SHA-256 of its contents. A worker caches exactly its
// own build's files, fetched past the browser's HTTP cache and checked
// against their digests, under its own version's name, and serves only
// those: one visit never mixes files of two builds, whatever Cache-Control
// the host sends. A new build waits until no page of the old one is open,
// or until the page asks it to take over.
'use strict';

const VERSION = '@VERSION@';
const FILES = {/*@FILES@*/};
const CACHE = 'kvadrel-' + VERSION;

function hex(buffer) {
    return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file of this build, from the server itself; a file of another build
// (one deployed meanwhile) fails the install, which the next visit retries.
async function fetchChecked(name) {
    const response = await fetch(name, { cache: 'no-store' });
    if (!response.ok)
        throw new Error(name + ': ' + response.status);
    const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
    if (digest !== FILES[name])
        throw new Error(name + ' is not of build ' + VERSION);
    return response;
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const responses = await Promise.all(Object.keys(FILES).map(fetchChecked));
        const cache = await caches.open(CACHE);
        await Promise.all(Object.keys(FILES).map((name, i) => cache.put(name, responses[i])));
    })());
});

self.addEventListener('message', (event) => {
    if (event.data === 'activate')
        self.skipWaiting();
});

// The first build takes the open page at once: the page registers the
// worker once the program runs, so it has all of its files by then. A later
// build takes no page: one opened as it took over may hold the page of the
// build before, whose other files must not come from this one; the page
// that asked for it loads itself again.
self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        const older = (await caches.keys()).filter((key) => key.startsWith('kvadrel-') && key !== CACHE);
        await Promise.all(older.map((key) => caches.delete(key)));
        if (older.length === 0)
            await self.clients.claim();
    })());
});

// Cache first; the cache holds exactly this build's files. The page is
// cached as ./ and answers for ./index.html too.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    const scope = self.registration.scope;
    const request = event.request.url.split(/[?#]/)[0] === scope + 'index.html' ? scope : event.request;
    event.respondWith(caches.match(request, { cacheName: CACHE, ignoreSearch: true })
        .then((hit) => hit || fetch(event.request)));
});
