// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's choice of language against the desktop's table of cases
// (tests/unit/TranslateTest.cpp, the cases with the catalogues built): the
// Czech page's chooser, run with each case's navigator.languages, opens the
// chosen language's page or stays.   node test_language.mjs SITE
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const here = path.dirname(fileURLToPath(import.meta.url));
const page = fs.readFileSync(path.join(process.argv[2], 'index.html'), 'utf8');
const chooser = /<script>([\s\S]*?)<\/script>/.exec(page)[1];

const table = fs.readFileSync(path.join(here, '..', 'unit', 'TranslateTest.cpp'), 'utf8');
const cases = [...table.matchAll(/LanguageCase \{ "(\w+)", \{([^}]*)\}, built, "(\w+)" \}/g)]
    .map(([, name, tags, chosen]) => [name, [...tags.matchAll(/"([^"]*)"/g)].map((t) => t[1]), chosen]);
assert.ok(cases.length >= 10, 'the table read');

for (const [name, languages, chosen] of cases) {
    let opened = null;
    vm.runInNewContext(chooser, {
        navigator: { languages, language: languages[0] },
        location: { search: '?x', hash: '#y', replace: (address) => { opened = address; } },
    });
    assert.equal(opened, chosen === 'cs' ? null : `index.${chosen}.html?x#y`, name);
}
console.log(`${cases.length} cases passed`);
