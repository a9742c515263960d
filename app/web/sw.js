// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the site in the browser's cache, so Kvadrel opens offline after the
// first visit. The build puts in the version (from the files' contents) and
// the file list; a new version replaces the old cache when it takes over.
'use strict';

const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = 'kvadrel-' + VERSION;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys.filter((key) => key.startsWith('kvadrel-') && key !== CACHE)
            .map((key) => caches.delete(key))))
        .then(() => self.clients.claim()));
});

// Cache first; the cache holds exactly this version's files.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(CACHE).then((cache) =>
        cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
