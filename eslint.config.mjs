// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ESLint's recommended checks (make lint): the page's script, the service
// worker, the bare page of the benchmarks, and the browser tests and
// scripts under Node.
import js from '@eslint/js';
import globals from 'globals';

export default [
    { ignores: ['node_modules/', 'build*/'] },
    js.configs.recommended,
    {
        // The page's script, one pattern a file, runs as one classic script
        // at the head of emscripten's kvadrel.js: the files' names are one
        // another's, emscripten's Module and run dependencies theirs.
        files: ['vcl/web/page/*.js'],
        languageOptions: {
            sourceType: 'script',
            globals: { ...globals.browser, Module: 'writable', addRunDependency: 'readonly', removeRunDependency: 'readonly' },
        },
    },
    { files: ['app/web/sw.js'], languageOptions: { sourceType: 'script', globals: globals.serviceworker } },
    { files: ['bench/web/*.js'], languageOptions: { sourceType: 'script', globals: globals.browser } },
    // Node, and what they run in the page (Module, once the program is loaded).
    { files: ['**/*.mjs'], languageOptions: { globals: { ...globals.node, ...globals.browser, Module: 'readonly' } } },
];
