// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in a real browser: node test_page.mjs chrome|firefox RUN
// RUN is CzechRun, EnglishRun, ColourBox, Storm, Offline, DarkScheme or Phone. The site (KVADREL_SITE) is
// served from 127.0.0.1 by Python's http.server; puppeteer-core drives the
// installed Chromium or Firefox ESR, headless, with a profile of its own.
// The expected lists come from tests/system/expected.py, as for the desktop.
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { bound } from './bound.mjs';
import { launchWebKit } from './webdriver.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [engine, run] = process.argv.slice(2);
const site = process.env.KVADREL_SITE;
const webAddress = process.env.KVADREL_WEB_ADDRESS;

const expectedDirectory = path.join(here, '..', 'system');
const expected = JSON.parse(execFileSync('/usr/bin/python3', ['-c', `
import json, sys
sys.path.insert(0, ${JSON.stringify(expectedDirectory)})
from expected import *
print(json.dumps({"first": FIRST_NUMBERS, "generate": FIRST_GENERATE, "blank": BLANK,
    "help": HELP_LINES, "ascending": ascending(FIRST_NUMBERS), "descending": descending(FIRST_NUMBERS),
    "averageCs": average(FIRST_NUMBERS, ","), "averageEn": average(FIRST_NUMBERS, "."),
    "maximum": maximum(FIRST_NUMBERS), "genAscending": ascending(FIRST_GENERATE),
    "colours": COLOURS, "ctrlAltKeys": CTRL_ALT_KEYS, "announced": ANNOUNCED,
    "maximumSaid": MAXIMUM_SAID, "colourBoxName": COLOUR_BOX_NAME, "colourBoxHint": COLOUR_BOX_HINT,
    "sameKeys": SAME_KEYS, "itemColours": ITEM_COLOURS, "white": WHITE, "textContrast": TEXT_CONTRAST,
    "texts": {language: dict({k: v for k, v in words.items() if k != "commands"},
                             mnemonics={c[0]: c[2] for c in words["commands"]},
                             captions={c[0]: c[3] for c in words["commands"]}) for language, words in TEXTS.items()}}))
`]).toString());

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What a call on the page returns, or false where the page has closed itself
// meanwhile: Konec's window.close(), which browsers allow a tab that has had
// one visit only. The tab closes after the page has shown that the program
// ended, so a call may fail while the window is still going: it is given its
// bound to go.
async function whileOpen(page, call) {
    try {
        return await call();
    } catch (error) {
        const end = Date.now() + bound(2000);
        while (!page.isClosed() && Date.now() < end)
            await sleep(100);
        if (page.isClosed())
            return false;
        throw error;
    }
}

async function waitFor(what, test, timeout = 5000) {
    const end = Date.now() + bound(timeout);
    let last;
    while (Date.now() < end) {
        last = await test();
        if (last)
            return last;
        await sleep(50);
    }
    throw new Error('waited in vain for ' + what + ' (last: ' + JSON.stringify(last) + ')');
}

// The site served on a free port (serve.py: options as hosts behave, and
// files held back or missing until release()); its process, to stop it.
async function serve(options = [], directory = site) {
    const server = spawn('/usr/bin/python3', ['-u', path.join(here, 'serve.py'), directory, ...options],
        { stdio: ['pipe', 'pipe', 'ignore'] });
    const port = await new Promise((resolve, reject) => {
        server.stdout.on('data', (data) => {
            const m = /port (\d+)/.exec(data.toString());
            if (m)
                resolve(Number(m[1]));
        });
        server.on('exit', () => reject(new Error('serve.py ended')));
    });
    return { server, url: `http://127.0.0.1:${port}/`, stop: () => server.kill(), release: () => server.stdin.write('\n') };
}

const chromiumFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // no host but this one answers: the web page's tab opens, and fetches nothing
    '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1'];

async function launch(language) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kvadrel-' + engine + '-'));
    if (engine === 'webkit') {
        // WebKitGTK's language is the process's locale.
        const locale = { 'cs-CZ': 'cs_CZ.UTF-8', 'en-US': 'en_US.UTF-8', C: 'C.UTF-8' }[language];
        return { browser: await launchWebKit(profile, { LANG: locale }), profile };
    }
    if (engine === 'chrome') {
        fs.mkdirSync(path.join(profile, 'Default'));
        fs.writeFileSync(path.join(profile, 'Default', 'Preferences'),
            JSON.stringify({ intl: { accept_languages: language, selected_languages: language } }));
        const browser = await puppeteer.launch({ browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
            args: [...chromiumFlags, '--lang=' + language, '--accept-lang=' + language], userDataDir: profile });
        return { browser, profile };
    }
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
        userDataDir: profile,
        extraPrefsFirefox: {
            'intl.accept_languages': language, 'intl.locale.requested': language,
            // every other host through a proxy that is not there
            'network.proxy.type': 1, 'network.proxy.http': '127.0.0.1', 'network.proxy.http_port': 9,
            'network.proxy.ssl': '127.0.0.1', 'network.proxy.ssl_port': 9, 'network.proxy.no_proxies_on': '127.0.0.1',
        } });
    return { browser, profile };
}

// A page of Kvadrel, its errors and every request it made.
async function open(browser, url) {
    const page = await browser.newPage();
    const problems = [];
    const requests = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error')
            problems.push(message.text());
    });
    page.on('request', (request) => requests.push(request.url()));
    await page.setViewport({ width: 640, height: 420 });
    await page.goto(url);
    await page.waitForSelector('html[data-running]', { timeout: bound(15000) });
    return { page, problems, requests };
}

const lines = (page, id) => page.$eval('#' + id, (e) => e.value.split('\n'));
const inputs = (page) => lines(page, 'TForm1-mInp');
const outputs = (page) => lines(page, 'TForm1-mOut');
const visible = (page, id) => page.$eval('#' + id, (e) => e.tagName === 'DIALOG' ? e.open : !e.hidden);

async function keys(page, ...combos) {
    for (const combo of combos) {
        const parts = combo.split('+');
        const key = parts.pop();
        for (const m of parts)
            await page.keyboard.down(m);
        await page.keyboard.press(key);
        for (const m of parts.reverse())
            await page.keyboard.up(m);
    }
}

async function waitForOutput(page, wanted, what) {
    await waitFor(what, async () => JSON.stringify(await outputs(page)) === JSON.stringify(wanted));
}

// The colours drawn in an element's box, from a screenshot: [r, g, b] -> count.
// WebKitGTK's screenshots under Xvfb show a stale frame: there the element's
// text colour stands for its drawn text, counted where it has any.
async function colours(page, selector) {
    if (engine === 'webkit') {
        const [colour, text] = await page.$eval(selector, (e) => [getComputedStyle(e).color, e.value.trim() !== '']);
        return new Map([[colour.match(/\d+/g).slice(0, 3).join(','), text ? 1000 : 0]]);
    }
    const png = await (await page.$(selector)).screenshot({ type: 'png' });
    return decodePng(png);
}

function decodePng(png) {
    let offset = 8;
    let width = 0, height = 0, channels = 0;
    const data = [];
    while (offset < png.length) {
        const length = png.readUInt32BE(offset);
        const type = png.toString('ascii', offset + 4, offset + 8);
        const body = png.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            channels = { 2: 3, 6: 4 }[body[9]];
            assert.equal(body[8], 8, 'eight bits a channel');
        } else if (type === 'IDAT')
            data.push(body);
        offset += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        for (let x = 0; x < stride; ++x) {
            const a = x >= channels ? pixels[y * stride + x - channels] : 0;
            const b = y ? pixels[(y - 1) * stride + x] : 0;
            const c = x >= channels && y ? pixels[(y - 1) * stride + x - channels] : 0;
            let v = raw[y * (stride + 1) + 1 + x];
            if (filter === 1) v += a;
            else if (filter === 2) v += b;
            else if (filter === 3) v += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            pixels[y * stride + x] = v & 0xFF;
        }
    }
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += channels) {
        const key = `${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`;
        counts.set(key, (counts.get(key) || 0) + 1);
    }
    return counts;
}

async function axe(page, state) {
    const source = fs.readFileSync(path.join(here, '..', '..', 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');
    await page.evaluate(source);
    // axe's own rule set and WCAG 2.2's AA rules (target-size), which it
    // leaves off unless asked. It leaves a small target out of the tab order
    // undecided (a pointer uses the colour box's drop button all the same):
    // undecided is too small.
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations', 'incomplete'],
        rules: Object.fromEntries(window.axe.getRules(['wcag22aa']).map((r) => [r.ruleId, { enabled: true }])) }));
    const found = [...result.violations, ...result.incomplete.filter((v) => v.id === 'target-size')].map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(found, [], 'axe-core with ' + state);
}

// The address a tab was sent to; where no host answers, Firefox shows it in
// its error page's address.
function tabAddress(url) {
    return url.startsWith('about:neterror?') ? new URLSearchParams(url.slice(15)).get('u') : url;
}

async function clock(page) {
    return page.$eval('#TForm1-lTime', (e) => [e.textContent, e.getAttribute('aria-label')]);
}

// The key of an Alt mnemonic ("alt+v") as puppeteer names it, and of a
// caption's underlined letter ("&Zpět").
const alt = (mnemonic) => 'Alt+Key' + mnemonic.slice(4).toUpperCase();
const altOf = (caption) => 'Alt+Key' + caption[caption.indexOf('&') + 1].toUpperCase();
const plain = (text) => text.replace('&', '');

// Cases shared by the two languages, in the words of one (the page's) and
// the formats of another (the browser's); each starts from a fresh page.
async function commonCases(browser, url, language, separator, words) {
    const timeFormat = language.startsWith('cs') ? /^([01]?\d|2[0-3]):[0-5]\d:[0-5]\d$/
        : /^(1[0-2]|[1-9]):[0-5]\d:[0-5]\d\s[AP]M$/;
    const { page, problems, requests } = await open(browser, url);

    // start-up
    assert.equal(await page.title(), 'Kvadrel');
    assert.deepEqual(await inputs(page), expected.first);
    assert.deepEqual(await outputs(page), expected.blank);
    assert.deepEqual(await page.$eval('#TForm1 .client', (e) => [e.offsetWidth, e.offsetHeight]), [410, 248]);
    assert.equal(await page.evaluate(() => document.documentElement.lang), language === 'en-US' ? 'en' : 'cs');
    assert.equal(await page.$eval('#TForm1-Button1', (e) => e.textContent), plain(words.captions.generate));
    assert.equal(await page.$eval('#TForm1-sColor', (e) => e.value), words.colour_start);
    assert.equal(await visible(page, 'TForm2'), false);
    assert.equal(await visible(page, 'TForm3'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-Button1', 'Generuj has the focus');
    await axe(page, 'the main window');

    // the clock: the language's long time format, read as the text it is
    const [shown, label] = await waitFor('the clock', async () => {
        const c = await clock(page);
        return c[0] !== '24:00:00' && c;
    });
    assert.match(shown, timeFormat);
    assert.equal(label, null, 'no name in place of the time');

    // every command by shortcut, whatever has the focus (the colour box too)
    await page.focus('#TForm1-sColor');
    await keys(page, 'Control+KeyG');
    await waitFor('the first Generate', async () => JSON.stringify(await inputs(page)) === JSON.stringify(expected.generate));
    assert.equal(await page.$eval('#TForm1-sColor', (e) => e.value), words.colour_start, 'the shortcut did not reach the box');
    assert.equal(await page.$eval('#announce', (e) => e.textContent), words.generate_said);
    await keys(page, 'Control+Insert');
    await waitForOutput(page, expected.genAscending, 'Ctrl+Ins');
    await keys(page, 'Shift+Insert');
    await waitForOutput(page, [...expected.genAscending].reverse(), 'Shift+Ins');

    // by mnemonic, click and menu
    await page.focus('#TForm1-Button1');
    await keys(page, alt(words.mnemonics.ascending));
    await waitForOutput(page, expected.genAscending, 'the ascending mnemonic');
    await page.click('#TForm1-Button3');
    await waitForOutput(page, [...expected.genAscending].reverse(), 'a click on Sestupně');
    await page.click('#TForm1-Akce1');
    assert.equal(await page.$eval('#TForm1-Akce1', (e) => e.getAttribute('aria-expanded')), 'true');
    await page.click('#TForm1-Vzestupn1');
    await waitForOutput(page, expected.genAscending, 'Akce > Vzestupně');
    // the menu bar by keyboard: Alt+A opens Akce, arrows move, Enter runs
    await keys(page, 'Alt+KeyA');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-Generuj1');
    await keys(page, 'ArrowDown', 'ArrowDown', 'ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-Akce11');
    await keys(page, 'Enter');
    const sum = expected.generate.reduce((s, n) => s + Number(n), 0);
    const average = [(sum % 10 ? `${Math.floor(sum / 10)}${separator}${sum % 10}` : String(sum / 10)), ...expected.blank.slice(1)];
    await waitForOutput(page, average, 'Akce > Průměr');
    assert.equal(await page.$eval('#TForm1-Akce1-menu', (e) => e.hidden), true, 'the menu closed');
    await keys(page, 'Alt+KeyA', 'Escape', 'Escape');
    assert.equal(await page.$eval('#TForm1-Akce1-menu', (e) => e.hidden), true, 'Esc closed the menu');
    // Alt alone enters the menu bar and leaves it again; F10 as well
    await page.focus('#TForm1-Button2');
    await keys(page, 'Alt');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-Akce1');
    await keys(page, 'ArrowRight');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-Konec1');
    await keys(page, 'Alt');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-Button2');
    await keys(page, 'F10', 'Escape');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-Button2');
    await page.click('#TForm1-Button2');
    await keys(page, alt(words.mnemonics.average));
    await waitForOutput(page, average, 'the average mnemonic');

    // Maximum: modal, the clock ticking meanwhile
    await page.click('#TForm1-Button5');
    await waitFor('the Maximum window', () => visible(page, 'TForm3'));
    const maximum = String(Math.max(...expected.generate.map(Number)));
    assert.equal(await page.$eval('#TForm3-lMax', (e) => e.textContent), maximum);
    assert.deepEqual(await outputs(page), [maximum, ...expected.blank.slice(1)]);
    const before = (await clock(page))[0];
    await waitFor('the clock to tick under the Maximum window', async () => (await clock(page))[0] !== before, 2500);
    await keys(page, 'Control+KeyG'); // the main window takes no keys now
    assert.deepEqual(await inputs(page), expected.generate);
    await axe(page, 'Maximum open');
    await keys(page, 'Escape');
    await waitFor('the Maximum window to close', async () => !(await visible(page, 'TForm3')));
    await keys(page, 'Alt+KeyM');
    await waitFor('Maximum by mnemonic', () => visible(page, 'TForm3'));
    await page.click('#TForm3 .close');
    await waitFor('the close box', async () => !(await visible(page, 'TForm3')));

    // the web page: a new tab with the address, cut off from this one
    const opened = browser.waitForTarget((t) => t.type() === 'page' && tabAddress(t.url()) === webAddress,
        { timeout: bound(5000) });
    await keys(page, 'F2');
    await (await (await opened).page()).close();
    assert.equal(await page.evaluate(() => document.hidden), false);
    assert.deepEqual(problems, []);
    assert.deepEqual(requests.filter((u) => !u.startsWith(url)), [], 'requests to another host');
    await page.close();
}

// Cases of texts: the help, the colours by name, the end.
async function textCases(browser, url, words) {
    const { page, problems } = await open(browser, url);
    // help: sixteen lines, the web address in line 4, one window, F1 again
    await keys(page, 'F1');
    await waitFor('the help window', () => visible(page, 'TForm2'));
    const help = await lines(page, 'TForm2-Memo1');
    assert.equal(help.length, 16);
    for (const [n, text] of Object.entries(words.help_lines))
        assert.equal(help[n], text, 'help line ' + n);
    assert.equal(help[4].trim(), webAddress);
    await checkThemeColour(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm2-Memo1');
    await axe(page, 'help open');
    await page.focus('#TForm1-Button1');
    await keys(page, 'F1');
    assert.equal(await page.$$eval('[aria-labelledby="TForm2-caption"]', (e) => e.length), 1);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm2-Memo1');
    await keys(page, 'Escape');
    await waitFor('Esc to close the help', async () => !(await visible(page, 'TForm2')));
    await keys(page, 'F1', 'Enter');
    await waitFor('Enter to close the help', async () => !(await visible(page, 'TForm2')));
    await keys(page, 'F1');
    await keys(page, altOf(words.back));
    await waitFor('the back mnemonic', async () => !(await visible(page, 'TForm2')));
    // the help window moves by its caption
    await keys(page, 'F1');
    const box = await (await page.$('#TForm2 .caption')).boundingBox();
    await page.mouse.move(box.x + 40, box.y + 10);
    await page.mouse.down();
    await page.mouse.move(box.x + 90, box.y + 40, { steps: 4 });
    await page.mouse.up();
    const moved = await (await page.$('#TForm2 .caption')).boundingBox();
    assert.deepEqual([Math.round(moved.x - box.x), Math.round(moved.y - box.y)], [50, 30]);
    await checkDragLimits(page);
    await page.click('#TForm2-Button1');

    // colours from the screenshot: the chosen item's colour, typed text selects nothing
    const green = '0,128,0';
    await page.$eval('#TForm1-sColor', (e) => e.select());
    await page.keyboard.type(words.colours[2]);
    await page.click('#TForm1-Button4');
    await waitFor('green numbers', async () => ((await colours(page, '#TForm1-mInp')).get(green) || 0) > 20);
    assert.ok(((await colours(page, '#TForm1-mOut')).get(green) || 0) === 0, 'the empty output list has no text');
    await page.$eval('#TForm1-sColor', (e) => e.select());
    await page.keyboard.type(words.colours[2].toUpperCase()); // the same item in capitals
    await keys(page, altOf(words.colour));
    await sleep(200);
    assert.ok(((await colours(page, '#TForm1-mInp')).get(green) || 0) > 20, 'the colour stays');
    await checkColourCases(page, words);

    // Konec from the menu with help open: the clock stops, the windows close
    await keys(page, 'F1');
    await page.click('#TForm1-Konec1');
    await waitFor('the end', async () => page.isClosed() || whileOpen(page, () => page.$eval('#ended', (e) => !e.hidden)));
    await whileOpen(page, async () => {
        const stopped = (await clock(page))[0];
        await sleep(1200);
        assert.equal((await clock(page))[0], stopped, 'the clock stopped');
        await checkNothingDrawn(page, words);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), words.restart);
        // the old page has data-running too: wait for the new one
        await Promise.all([page.waitForNavigation(), page.click('#ended a')]);
        await page.waitForSelector('html[data-running]');
        assert.deepEqual(await inputs(page), expected.first, 'a new start');
    });
    assert.deepEqual(problems, []);

    // a phone: 360 CSS pixels, the windows scaled down, nothing cut off
    const phone = await browser.newPage();
    await phone.setViewport({ width: 360, height: 640 });
    await phone.goto(url);
    await phone.waitForSelector('html[data-running]');
    const width = await phone.evaluate(() => window.innerWidth);
    if (width !== 360)
        console.log(`the phone at ${width} CSS pixels, the narrowest window ${engine} makes here`);
    const fits = await phone.evaluate((width) => {
        const r = document.getElementById('TForm1').getBoundingClientRect();
        return [r.left >= 0, r.right <= width, document.documentElement.scrollWidth <= width];
    }, width);
    assert.deepEqual(fits, [true, true, true]);
    await phone.close();
}

// The windows after Konec: none drawn (no box, display none), none in the
// accessibility tree (where the engine gives it to puppeteer: Chromium).
async function checkNothingDrawn(page, words) {
    const drawn = await page.$$eval('.window', (windows) => windows.map((w) => {
        const box = w.getBoundingClientRect();
        return [w.id, box.width * box.height > 0 || getComputedStyle(w).display !== 'none' || w.checkVisibility()];
    }));
    assert.deepEqual(drawn.filter(([, shown]) => shown), [], 'windows drawn after the end');
    if (engine === 'chrome') {
        const names = [];
        const walk = (node) => {
            names.push(`${node.role} ${node.name}`);
            (node.children || []).forEach(walk);
        };
        walk(await page.accessibility.snapshot({ interestingOnly: false }));
        const shown = [...Object.values(words.captions), words.help, words.colour_start, ...words.lists, words.menu,
            words.back, words.clock_caption].map(plain);
        const left = names.filter((n) => shown.some((text) => n.includes(text)));
        assert.deepEqual(left, [], 'the windows in the accessibility tree after the end');
        assert.ok(names.some((n) => n.includes(words.ended)), names.join('; '));
    }
}

// The help window stays within the screen however far it is dragged; a
// cancelled pointer ends the drag, and no listener of the drag stays.
async function checkDragLimits(page) {
    const caption = '#TForm2 .caption';
    const listeners = async () => {
        if (engine !== 'chrome')
            return 0;
        const client = await page.createCDPSession();
        const { result } = await client.send('Runtime.evaluate', { expression: `document.querySelector('${caption}')` });
        const { listeners: found } = await client.send('DOMDebugger.getEventListeners', { objectId: result.objectId });
        await client.detach();
        return found.length;
    };
    const before = await listeners();
    const box = await (await page.$(caption)).boundingBox();
    await page.mouse.move(box.x + 40, box.y + 10);
    await page.mouse.down();
    const [right, bottom] = await page.evaluate(() => [document.documentElement.clientWidth, document.documentElement.clientHeight]);
    await page.mouse.move(right - 1, bottom - 1, { steps: 4 }); // past the limits: the pointer is far from the caption's left
    await page.mouse.up();
    const placed = await page.$eval('#TForm2', (w) => {
        const r = w.getBoundingClientRect(), screen = document.documentElement;
        return [r.right, r.bottom, r.left >= 0 && r.top >= 0, screen.scrollWidth <= screen.clientWidth,
            screen.clientWidth, screen.clientHeight];
    });
    assert.deepEqual(placed, [placed[4], placed[5], true, true, placed[4], placed[5]], 'dragged to the bottom right corner');
    await page.mouse.move(box.x + 40, box.y + 10);
    await page.mouse.down();
    await page.mouse.move(box.x + 20, box.y + 5, { steps: 2 });
    await page.mouse.up();
    assert.equal(await listeners(), before, 'listeners left by a finished drag');
    // a cancelled pointer: the mouse that moves on moves nothing. The page
    // itself cancels at the drag's first move, so the cancel falls within
    // the drag in every engine (WebKit's driver sends a drag's actions at
    // once, at the release).
    const start = await (await page.$(caption)).boundingBox();
    await page.$eval(caption, (e) => e.addEventListener('pointerdown', (down) => {
        e.addEventListener('pointermove', () => {
            e.dispatchEvent(new PointerEvent('pointercancel', { pointerId: down.pointerId, isPrimary: true, bubbles: true }));
            const r = e.getBoundingClientRect();
            e.dataset.cancelledAt = `${r.x} ${r.y}`;
        }, { once: true });
    }, { once: true }));
    await page.mouse.move(start.x + 40, start.y + 10);
    await page.mouse.down();
    await page.mouse.move(start.x + 30, start.y + 10);
    await page.mouse.move(start.x - 100, start.y - 100, { steps: 3 });
    await page.mouse.up();
    const [now, cancelled] = await page.$eval(caption, (e) => {
        const r = e.getBoundingClientRect();
        return [`${r.x} ${r.y}`, e.dataset.cancelledAt];
    });
    assert.equal(now, cancelled, 'moved after pointercancel');
    assert.equal(await listeners(), before, 'listeners left by a cancelled drag');
}

const inkOf = (page, id) => page.$eval(id, (e) => getComputedStyle(e).color);

// The colour-box cases shared with the desktop, in one language: each text
// typed in turn, then the colour button pressed; an item's text or its
// letter alone, in either case, gives the lists its colour.
async function checkColourCases(page, words) {
    const designed = expected.itemColours.map(([r, g, b]) => `rgb(${r}, ${g}, ${b})`);
    let colour = await inkOf(page, '#TForm1-mInp');
    for (const [text, item] of words.colour_cases) {
        await page.$eval('#TForm1-sColor', (e) => e.select());
        await page.keyboard.press('Backspace');
        await page.keyboard.type(text);
        await page.click('#TForm1-Button4');
        if (item !== null)
            colour = designed[item];
        await waitFor(`the lists' colour after "${text}"`, async () =>
            (await inkOf(page, '#TForm1-mInp')) === colour && (await inkOf(page, '#TForm1-mOut')) === colour);
        assert.equal(await page.$eval('#TForm1-sColor', (e) => e.value), item === null ? text : words.colours[item],
            'the box shows the item named, or the text');
    }
}

// The colour box as on the desktop: its list shows all seven items whatever
// it holds; Ctrl+Alt (AltGr) with a letter runs nothing from it.
// Ctrl+Alt (AltGr) with a letter runs nothing from it.
async function colourBox(browser, url) {
    const { page, problems } = await open(browser, url);
    const shownOptions = () => page.$$eval('#TForm1-sColor-items [role="option"]',
        (all) => all.filter((o) => o.checkVisibility()).map((o) => o.textContent));
    const ink = (id) => inkOf(page, id);
    const startInk = await ink('#TForm1-mInp');
    for (const text of ['Barva', 'xy', 'F']) {
        await page.$eval('#TForm1-sColor', (e, t) => { e.value = t; }, text);
        await page.click('#TForm1-sColor-open');
        assert.deepEqual(await shownOptions(), expected.colours, `the list opened on "${text}"`);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-sColor');
        await page.click('#TForm1-sColor-open');
        assert.deepEqual(await shownOptions(), [], 'the button closes the list');
    }
    // by keyboard: Alt+Down opens, arrows move, Enter takes, Esc closes
    await page.focus('#TForm1-sColor');
    await keys(page, 'Alt+ArrowDown');
    assert.deepEqual(await shownOptions(), expected.colours);
    await keys(page, 'ArrowDown', 'ArrowDown', 'Enter');
    assert.equal(await page.$eval('#TForm1-sColor', (e) => e.value), expected.colours[1]);
    assert.deepEqual(await shownOptions(), []);
    await keys(page, 'F4', 'Escape');
    assert.deepEqual(await shownOptions(), []);
    assert.equal(await ink('#TForm1-mInp'), startInk, 'taking an item applies nothing before Barva');
    await page.click('#TForm1-sColor-open');
    await page.click('#TForm1-sColor-6');
    assert.equal(await page.$eval('#TForm1-sColor', (e) => e.value), expected.colours[6]);

    // Ctrl+Alt, as Windows reports AltGr, in the box: no command runs
    const lists = [await inputs(page), await outputs(page)];
    await page.$eval('#TForm1-sColor', (e) => { e.value = ''; });
    await page.focus('#TForm1-sColor');
    for (const combo of expected.ctrlAltKeys)
        await keys(page, combo.replace('ctrl', 'Control').replace('alt', 'Alt').replace(/\+(\w)$/, (m, l) => '+Key' + l.toUpperCase()));
    await sleep(200);
    assert.deepEqual([await inputs(page), await outputs(page)], lists, 'Ctrl+Alt ran a command');
    assert.equal(await page.$eval('#ended', (e) => e.hidden), true, 'Ctrl+Alt+K ended the program');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-sColor');
    assert.deepEqual(problems, []);
    await page.close();
}

// Random keys and clicks; the page must stay whole. Konec is a legitimate
// end: it is counted and the page started again.
async function storm(browser, url) {
    const seed = Number(process.env.KVADREL_STORM_SEED || Math.floor(Math.random() * 2 ** 30));
    console.log(`storm seed ${seed}`);
    let state = seed;
    const random = () => {
        state = (Math.imul(state, 1103515245) + 12345) >>> 0;
        return state / 2 ** 32;
    };
    const pick = (list) => list[Math.floor(random() * list.length)];
    const stormKeys = ['Control+KeyG', 'Control+Insert', 'Shift+Insert', 'F1', 'Tab', 'Shift+Tab', 'Enter', 'Escape',
        ' ', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Backspace', 'Alt+KeyG', 'Alt+KeyV', 'Alt+KeyS',
        'Alt+KeyP', 'Alt+KeyM', 'Alt+KeyB', 'Alt+KeyA', 'Alt+KeyN', 'Alt+KeyZ', 'Alt+KeyK', 'KeyA', 'KeyK', 'Digit1', 'KeyZ'];
    let { page, problems } = await open(browser, url);
    const allProblems = [];
    let ends = 0, closed = 0;
    for (let i = 0; i < 600; ++i) {
        await whileOpen(page, async () => {
            if (random() < 0.2)
                await page.mouse.click(Math.floor(random() * 430), Math.floor(random() * 280));
            else
                await keys(page, pick(stormKeys));
        });
        // Konec: where the browser let it close the tab, a new tab; else a new start
        const ended = await whileOpen(page, async () => {
            if (!await page.$eval('#ended', (e) => !e.hidden))
                return false;
            await page.reload();
            await page.waitForSelector('html[data-running]');
            return true;
        });
        if (page.isClosed()) {
            closed += 1;
            allProblems.push(...problems);
            ({ page, problems } = await open(browser, url));
        } else if (ended)
            ends += 1;
    }
    problems.push(...allProblems);
    console.log(`storm: Konec ended the program ${ends + closed} times (${closed} with the tab closed)`);
    await page.evaluate(() => document.querySelector('dialog[open]')?.close());
    const ins = await inputs(page), outs = await outputs(page);
    assert.equal(ins.length, 10);
    assert.ok(ins.every((l) => /^(0|[1-9]\d{0,2})$/.test(l)), ins.join());
    assert.equal(outs.length, 10);
    const numbers = (l) => l.map(Number);
    const sorted = (l) => l.every((x, i) => !i || numbers(l)[i - 1] <= Number(x));
    const ordered = outs.every((l) => /^(0|[1-9]\d{0,2})$/.test(l)) && (sorted(outs) || sorted([...outs].reverse()));
    const figure = /^(0|[1-9]\d{0,2})(,\d)?$/.test(outs[0]) && outs.slice(1).every((l) => l === ' ');
    assert.ok(outs.every((l) => l === ' ') || ordered || figure, outs.join('|'));
    assert.deepEqual(problems, []);
}

// The contrast of each of `colours` ([r, g, b]) with `background`, as the
// desktop tests count it (contrast in expected.py).
function contrasts(background, colours) {
    return JSON.parse(execFileSync('/usr/bin/python3', ['-c', `
import json, sys
sys.path.insert(0, ${JSON.stringify(expectedDirectory)})
from expected import contrast
background, colours = json.load(sys.stdin)
print(json.dumps([contrast(background, colour) for colour in colours]))
`], { input: JSON.stringify([background, colours]) }).toString());
}

// A dark scheme darkens the page; each of the seven colours stays readable
// on its list, 4.5:1 at least, or stands as designed on the designed white.
async function darkScheme(browser, url) {
    const page = await browser.newPage();
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await page.setViewport({ width: 640, height: 420 });
    await page.goto(url);
    await page.waitForSelector('html[data-running]', { timeout: bound(15000) });
    const face = await page.$eval('#TForm1', (e) => getComputedStyle(e).backgroundColor.match(/\d+/g).map(Number));
    await checkThemeColour(page);
    const [onBlack, onWhite] = contrasts(face, [[0, 0, 0], expected.white]);
    assert.ok(onBlack < onWhite, `a dark window face: ${face}`);
    await keys(page, 'Control+Insert'); // numbers in both lists
    await waitForOutput(page, expected.ascending, 'Ctrl+Ins');
    const measured = [];
    for (const [index, colour] of expected.itemColours.entries()) {
        await page.$eval('#TForm1-sColor', (e) => e.select());
        await page.keyboard.type(expected.colours[index]);
        await page.click('#TForm1-Button4');
        for (const list of ['#TForm1-mInp', '#TForm1-mOut']) {
            const [background, ratio] = await waitFor(`${expected.colours[index]} in ${list}`, async () => {
                const found = [...(await colours(page, list)).entries()].map(([key, count]) => [key.split(',').map(Number), count]);
                const [background] = found.reduce((a, b) => (b[1] > a[1] ? b : a));
                // The text: the colour farthest from the background, the first of equals.
                const ratios = contrasts(background, found.map(([rgb]) => rgb));
                const farthest = ratios.indexOf(Math.max(...ratios));
                const [text, count] = found[farthest];
                return count > 20 && String(text) === String(colour) && [background, ratios[farthest]];
            });
            measured.push(ratio.toFixed(1));
            assert.ok(ratio >= expected.textContrast || String(background) === String(expected.white),
                `${expected.colours[index]} on ${background} in ${list}: ${ratio.toFixed(1)}:1`);
        }
    }
    console.log(`contrasts of the seven colours, input and output list: ${measured.join(' ')}`);
    await page.close();
}

// The colour the browser gives its own bar: the window face's, in either scheme.
async function checkThemeColour(page) {
    const [theme, face] = await page.evaluate(() => [
        [...document.querySelectorAll('meta[name="theme-color"]')].find((m) => !m.media || matchMedia(m.media).matches).content,
        getComputedStyle(document.getElementById('TForm1')).backgroundColor]);
    const rgb = theme.match(/[0-9a-f]{2}/gi).map((h) => parseInt(h, 16));
    assert.equal(`rgb(${rgb.join(', ')})`, face, 'theme-color ' + theme);
}

// Phones: touch screens in portrait and landscape. Every target a finger
// uses is 44 x 44 CSS pixels at least, text 14 pixels and 16 in the colour
// box; the main window takes the whole screen and nothing scrolls sideways,
// also after the phone is turned; the help window and Maximum fit and close
// by a target of that size.
const PHONES = [[360, 740], [390, 844], [740, 360]];

async function checkFingerSized(page, what) {
    const small = await page.evaluate(() => {
        const targets = [...document.querySelectorAll('button, input, [role="menuitem"], [role="option"], a')];
        return targets.filter((e) => e.checkVisibility()).map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
            .filter(([, r]) => r.width < 44 || r.height < 44).map(([id, r]) => `${id} ${r.width}x${r.height}`);
    });
    assert.deepEqual(small, [], 'targets under 44 x 44 with ' + what);
    const tiny = await page.evaluate(() => {
        const texts = [...document.querySelectorAll('body *')].filter((e) => e.checkVisibility()
            && [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()) || e.tagName === 'TEXTAREA');
        return texts.map((e) => [e.id || e.tagName, parseFloat(getComputedStyle(e).fontSize)]).filter(([, size]) => size < 14);
    });
    assert.deepEqual(tiny, [], 'text under 14 px with ' + what);
}

async function checkScreenUsed(page, width, height) {
    const used = await page.evaluate(() => {
        const r = document.getElementById('TForm1').getBoundingClientRect(), screen = document.documentElement;
        return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height), screen.scrollWidth,
            screen.scrollHeight, visualViewport.scale];
    });
    assert.deepEqual(used, [0, 0, width, height, width, height, 1], `the main window on ${width} x ${height}`);
}

async function phone(browser, url) {
    for (const [width, height] of PHONES) {
        const page = await browser.newPage();
        const problems = [];
        page.on('pageerror', (error) => problems.push(error.message));
        await page.setViewport({ width, height, isMobile: true, hasTouch: true });
        await page.goto(url);
        await page.waitForSelector('html[data-running]', { timeout: bound(15000) });
        const size = `${width} x ${height}`;
        await checkScreenUsed(page, width, height);
        await checkFingerSized(page, size);
        assert.equal(await page.$eval('#TForm1-sColor', (e) => parseFloat(getComputedStyle(e).fontSize)) >= 16, true);
        // the commands by touch
        await page.tap('#TForm1-Button2');
        await waitForOutput(page, expected.ascending, 'Vzestupně by touch ' + size);
        await page.tap('#TForm1-Akce1');
        await checkFingerSized(page, 'the Akce menu open, ' + size);
        await page.tap('#TForm1-Akce1');
        await page.tap('#TForm1-sColor-open');
        await checkFingerSized(page, "the colour box's list open, " + size);
        const options = await page.$$eval('#TForm1-sColor-items [role="option"]', (all) => all.map((o) => {
            const r = o.getBoundingClientRect();
            return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
        }));
        assert.deepEqual(options, Array(7).fill(true), 'the seven items on the screen, ' + size);
        await page.tap('#TForm1-sColor-5');
        await page.tap('#TForm1-Button4');
        await waitFor('purple numbers', () => page.$eval('#TForm1-mInp', (e) => getComputedStyle(e).color === 'rgb(128, 0, 128)'));
        // help and Maximum fit the screen and close by touch
        await page.tap('#TForm1-Npovda1');
        await page.tap('#TForm1-Npovda2');
        await waitFor('the help window', () => visible(page, 'TForm2'));
        assert.deepEqual(await page.$eval('#TForm2', (e) => Object.values(e.getBoundingClientRect().toJSON()).slice(0, 4).map(Math.round)),
            [0, 0, width, height], 'the help window takes the screen');
        await checkFingerSized(page, 'help open, ' + size);
        await page.tap('#TForm2 .close');
        await waitFor('the help window to close', async () => !(await visible(page, 'TForm2')));
        await page.tap('#TForm1-Button5');
        await waitFor('the Maximum window', () => visible(page, 'TForm3'));
        const fits = await page.$eval('#TForm3', (e) => {
            const r = e.getBoundingClientRect();
            return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
        });
        assert.equal(fits, true, 'Maximum on the screen, ' + size);
        await checkFingerSized(page, 'Maximum open, ' + size);
        await page.tap('#TForm3 .close');
        await waitFor('Maximum to close', async () => !(await visible(page, 'TForm3')));
        await checkScreenUsed(page, width, height);
        // turned and back: the layout follows, no zoom and no sideways scrolling left
        await page.setViewport({ width: height, height: width, isMobile: true, hasTouch: true });
        await checkScreenUsed(page, height, width);
        await page.setViewport({ width, height, isMobile: true, hasTouch: true });
        await checkScreenUsed(page, width, height);
        await page.tap('#TForm1-Konec1');
        await waitFor('the end', () => page.$eval('#ended', (e) => !e.hidden));
        await checkNothingDrawn(page, expected.texts.cs);
        await checkFingerSized(page, 'the end, ' + size);
        assert.deepEqual(problems, []);
        await page.close();
    }
    // a wide screen with a mouse keeps the designed window, pixel for pixel
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600 });
    await page.goto(url);
    await page.waitForSelector('html[data-running]', { timeout: bound(15000) });
    assert.deepEqual(await page.$eval('#TForm1-Button1', (e) => [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]),
        [168, 8, 75, 25]);
    await page.close();
}

// A key as the desktop tests write it (xdotool's names): as puppeteer presses it.
function puppeteerKey(key) {
    const names = { ctrl: 'Control', alt: 'Alt', shift: 'Shift', Return: 'Enter', space: ' ', Down: 'ArrowDown',
        Insert: 'Insert', Escape: 'Escape' };
    return key.split('+').map((part) => names[part] || (/^[a-z]$/.test(part) ? 'Key' + part.toUpperCase() : part)).join('+');
}

// The page as a screen reader reads it: its accessibility tree, and what the
// live region says after each command, from the table the desktop shares.
async function heard(browser, url) {
    const { page, problems } = await open(browser, url);
    const node = async (selector) => page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
    const box = await node('#TForm1-sColor');
    assert.deepEqual([box.role, box.name, box.description], ['combobox', expected.colourBoxName, expected.colourBoxHint]);
    const shortcuts = await page.$$eval('[role="menuitem"][aria-keyshortcuts]', (items) => items.map((e) => e.getAttribute('aria-keyshortcuts')));
    assert.deepEqual(shortcuts, ['Control+G', 'Shift+Insert', 'Control+Insert', 'F1', 'F2']);
    const clock = await waitFor('the clock', async () => {
        const text = (await node('#TForm1-lTime')).children?.[0];
        return text && /\d:\d\d:\d\d/.test(text.name) && text;
    });
    assert.equal(clock.role, 'StaticText', 'the time read as text');
    const region = await page.$eval('#announce', (e) => [e.getAttribute('role'), e.textContent]);
    assert.deepEqual(region, ['status', ''], 'a polite live region, silent at start');

    for (const [step, stepKeys, said] of expected.announced) {
        await page.focus('#TForm1-Button1');
        await keys(page, ...stepKeys.map(puppeteerKey));
        await waitFor(`"${said}" after ${step}`, () => page.$eval('#announce', (e, said) => e.textContent === said, said));
    }
    // the same text again is said again: it comes in a new paragraph
    await page.$eval('#announce p', (e) => { e.dataset.said = ''; });
    await keys(page, 'Alt+KeyP');
    await waitFor('the average said again', () => page.$('#announce p:not([data-said])'));
    await keys(page, 'Alt+KeyM');
    await waitFor('the Maximum window', () => visible(page, 'TForm3'));
    const dialog = await node('#TForm3');
    assert.deepEqual([dialog.role, dialog.name, dialog.description], ['dialog', 'Maximum', expected.maximumSaid]);
    await keys(page, 'Escape');
    await waitFor('Maximum to close', async () => !(await visible(page, 'TForm3')));
    assert.deepEqual(problems, []);
    await page.close();
}

// Keys that once did different things on different front-ends.
async function sameKeys(browser, url) {
    const { page, problems } = await open(browser, url);
    // Whether the browser would have done anything with each key (its own help, find bar, a button's press).
    await page.evaluate(() => {
        window.passed = [];
        window.addEventListener('keydown', (e) => { if (!e.defaultPrevented) window.passed.push(e.key); });
    });
    const state = {
        maximum: () => visible(page, 'TForm3'),
        help: () => visible(page, 'TForm2'),
        inputs: () => inputs(page),
        'colour box picked': async () => expected.colours.includes(await page.$eval('#TForm1-sColor', (e) => e.value)),
        'menu bar': () => page.evaluate(() => !!document.activeElement.closest('[role="menubar"]')),
    };
    for (const [name, control, caseKeys, holds] of expected.sameKeys) {
        await page.focus(control ? '#TForm1-' + control : '#TForm1-Button1');
        await page.evaluate(() => { window.passed = []; });
        await keys(page, ...caseKeys.map(puppeteerKey));
        for (const [what, wanted] of Object.entries(holds))
            assert.deepEqual(await state[what](), wanted, `${name}: ${what}`);
        if (holds.maximum === true)
            assert.deepEqual(await page.evaluate(() => window.passed), [], `${name}: keys through to the browser`);
        if (await visible(page, 'TForm3'))
            await keys(page, 'Escape');
        if (await state['menu bar']())
            await keys(page, 'Escape');
    }
    assert.deepEqual(problems, []);
    await page.close();
}

// After one visit the page opens with the server gone.
async function offline(browser, served) {
    const { page } = await open(browser, served.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor('the service worker to take the page', () => page.evaluate(() => !!navigator.serviceWorker.controller));
    served.stop();
    await sleep(200);
    await page.reload();
    await page.waitForSelector('html[data-running]', { timeout: bound(10000) });
    assert.deepEqual(await inputs(page), expected.first);
    // the English page too, cached with the rest
    await page.goto(served.url + 'index.en.html');
    await page.waitForSelector('html[data-running]', { timeout: bound(10000) });
    assert.equal(await page.$eval('#TForm1-Button1', (e) => e.textContent), plain(expected.texts.en.captions.generate));
}

// What a page shows before its program has run: the build's start lists
// (as the program then draws them), a blank clock, a busy window.
async function beforeStart(browser) {
    const held = await serve(['--hold', 'kvadrel.wasm']);
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 640, height: 420 });
        await page.goto(held.url);
        await page.waitForSelector('#TForm1-mInp');
        await waitFor('page.js', () => page.evaluate(() => typeof Module === 'object' && !!Module.postRun));
        assert.deepEqual(await inputs(page), expected.first);
        assert.deepEqual(await outputs(page), expected.blank);
        assert.equal((await clock(page))[0], '', 'no time before the program shows one');
        assert.equal(await page.$eval('#TForm1', (e) => e.getAttribute('aria-busy')), 'true');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'TForm1-Button1', 'Generuj has the focus');
        // a command given now runs once the program does
        await keys(page, 'Control+Insert');
        assert.deepEqual(await outputs(page), expected.blank);
        held.release();
        await page.waitForSelector('html[data-running]', { timeout: bound(15000) });
        await waitForOutput(page, expected.ascending, 'Ctrl+Ins given before the start');
        assert.deepEqual(await inputs(page), expected.first, 'the program draws what the build drew');
        assert.equal(await page.$eval('#TForm1', (e) => e.hasAttribute('aria-busy')), false);
        await waitFor('the clock', async () => (await clock(page))[0] !== '');
        await page.close();
    } finally {
        held.stop();
    }
}

// A program that cannot load: the page says so in its live region and
// tries again on the user's word.
async function loadFailure(browser) {
    const broken = await serve(['--missing', 'kvadrel.wasm']);
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 640, height: 420 });
        await page.goto(broken.url);
        const said = await waitFor('the notice', () => page.$eval('#notice', (e) => e.textContent.trim()), 15000);
        assert.match(said, /^Kvadrel se nepodařilo načíst\..*Zkusit znovu$/s);
        assert.equal(await page.$eval('#notice', (e) => e.getAttribute('role')), 'alert');
        assert.equal(await page.$eval('#TForm1', (e) => e.getAttribute('aria-busy')), 'true');
        await axe(page, 'the program not loaded');
        broken.release();
        await page.click('#failed-retry');
        await page.waitForSelector('html[data-running]', { timeout: bound(15000) });
        assert.equal(await page.$eval('#notice', (e) => e.textContent), '');
        assert.deepEqual(await inputs(page), expected.first);
        await page.close();
    } finally {
        broken.stop();
    }
}

// Two builds, each file marked with its build, as a deploy copies them over
// the same folder: A first, then B, then A again (a third build).
function makeBuild(folder, mark) {
    fs.mkdirSync(folder, { recursive: true });
    for (const name of fs.readdirSync(site).filter((n) => n !== 'sw.js'))
        fs.copyFileSync(path.join(site, name), path.join(folder, name));
    const edit = (name, change) => fs.writeFileSync(path.join(folder, name), change(fs.readFileSync(path.join(folder, name), 'utf8')));
    edit('index.html', (t) => t.replace('<title>', `<meta name="build" content="${mark}">\n<title>`));
    edit('kvadrel.css', (t) => t + `:root { --build: ${mark}; }\n`);
    edit('kvadrel.js', (t) => t + `\nvar kvadrelBuild = '${mark}';\n`);
    execFileSync('/usr/bin/python3', [path.join(here, '..', '..', 'scripts', 'web-site.py'),
        path.join(here, '..', '..', 'app', 'web', 'sw.js'), folder, folder + '.zip']);
}

function deploy(build, folder) {
    for (const name of fs.readdirSync(build))
        fs.copyFileSync(path.join(build, name), path.join(folder, name));
}

// The build each file of the running page came from; one build or a failure.
async function buildOf(page) {
    const marks = await page.evaluate(() => [document.querySelector('meta[name="build"]').content,
        getComputedStyle(document.documentElement).getPropertyValue('--build').trim(), window.kvadrelBuild]);
    assert.ok(marks.every((m) => m === marks[0]), 'files of two builds: ' + marks);
    return marks[0];
}

const noticeShown = (page) => page.evaluate(() => !!document.querySelector('#notice #update-reload'));

// A visitor who comes back, with one browser profile, to a host that sends
// no Cache-Control and to one that sends max-age.
async function update(browser) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kvadrel-builds-'));
    const hosts = [];
    try {
        makeBuild(path.join(work, 'A'), 'A');
        makeBuild(path.join(work, 'B'), 'B');
        for (const options of [[], ['--max-age', '600']]) {
            const folder = fs.mkdtempSync(path.join(work, 'host-'));
            deploy(path.join(work, 'A'), folder);
            const host = await serve(options, folder);
            hosts.push(host);
            const visit = async (address = host.url) => {
                const page = await browser.newPage();
                await page.setViewport({ width: 640, height: 420 });
                await page.goto(address);
                try {
                    await page.waitForSelector('html[data-running]', { timeout: bound(15000) });
                } catch (e) {
                    // what the page shows instead: a notice, another document
                    console.log('not started:', JSON.stringify(await page.evaluate(() => ({
                        url: location.href, ready: document.readyState, notice: document.querySelector('#notice')?.textContent,
                        controlled: !!navigator.serviceWorker?.controller, text: document.body?.innerText.slice(0, 200) }))));
                    throw e;
                }
                return page;
            };
            const what = `(${options.join(' ') || 'no Cache-Control'})`;
            let page = await visit();
            assert.equal(await buildOf(page), 'A', 'the first visit ' + what);
            await waitFor('the service worker', () => page.evaluate(() => !!navigator.serviceWorker.controller), 10000);
            await page.close();

            // B deployed: the next visit runs B, or runs A and says B is ready
            deploy(path.join(work, 'B'), folder);
            page = await visit();
            const second = await buildOf(page);
            console.log(`the visit after B was deployed ${what} ran ${second}`);
            if (second === 'A')
                await waitFor('the notice of a new version ' + what, () => noticeShown(page), 15000);
            await page.close();
            page = await visit();
            assert.equal(await buildOf(page), 'B', 'the visit after ' + what);
            assert.equal(await noticeShown(page), false);
            await page.close();

            // A again: the notice's button loads it at once
            deploy(path.join(work, 'A'), folder);
            page = await visit();
            if (await buildOf(page) === 'B') {
                await waitFor('the notice ' + what, () => noticeShown(page), 15000);
                await Promise.all([page.waitForNavigation(), page.click('#update-reload')]);
                await page.waitForSelector('html[data-running]', { timeout: bound(15000) });
            }
            assert.equal(await buildOf(page), 'A', 'after the notice ' + what);
            await waitFor('the new build to control the page',
                () => page.evaluate(() => !!navigator.serviceWorker.controller), 10000);
            await page.close();

            // offline, by either address
            host.stop();
            for (const address of [host.url, host.url + 'index.html']) {
                page = await visit(address);
                assert.equal(await buildOf(page), 'A', 'offline at ' + address + ' ' + what);
                assert.deepEqual(await inputs(page), expected.first);
                await page.close();
            }
        }
    } finally {
        for (const host of hosts)
            host.stop();
        fs.rmSync(work, { recursive: true, force: true });
    }
}

async function main() {
    const served = await serve();
    const language = { EnglishRun: 'en-US', CLocale: 'C' }[run] || 'cs-CZ';
    const { browser, profile } = await launch(language);
    try {
        if (run === 'CzechRun') {
            await commonCases(browser, served.url, language, ',', expected.texts.cs);
            await textCases(browser, served.url, expected.texts.cs);
        } else if (run === 'EnglishRun') {
            await commonCases(browser, served.url, language, '.', expected.texts.en);
            await textCases(browser, served.url, expected.texts.en);
        } else if (run === 'ColourBox')
            await colourBox(browser, served.url);
        else if (run === 'Phone')
            await phone(browser, served.url);
        else if (run === 'Storm')
            await storm(browser, served.url);
        else if (run === 'DarkScheme')
            await darkScheme(browser, served.url);
        else if (run === 'Heard')
            await heard(browser, served.url);
        else if (run === 'SameKeys')
            await sameKeys(browser, served.url);
        else if (run === 'Offline')
            await offline(browser, served);
        else if (run === 'CLocale') {
            // the browser reports "C", no language tag: Czech words as on the
            // desktop, and Intl's default formats
            await commonCases(browser, served.url, 'C', '.', expected.texts.cs);
            const page = await browser.newPage();
            await page.goto(served.url);
            assert.equal(await page.evaluate(() => navigator.language), 'C');
            await page.close();
        } else if (run === 'BeforeStart') {
            await beforeStart(browser);
            await loadFailure(browser);
        } else if (run === 'Update')
            await update(browser);
        else
            throw new Error('no run ' + run);
        console.log(`${engine} ${run}: passed`);
    } finally {
        await browser.close();
        served.stop();
        // a browser's helper processes may still write to the profile as it ends
        fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
