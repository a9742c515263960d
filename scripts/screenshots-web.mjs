// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the pictures of the browser build in headless Chromium:
//     node scripts/screenshots-web.mjs SITE OUTDIR
// web-main.png, web-maximum.png, web-help.png, web-dark.png (the page under
// a dark colour scheme, green numbers) and three phones, touch screens of
// 360 x 740, 390 x 844 and 740 x 360 CSS pixels: web-phone.png (with its
// numbers in order), web-phone-390.png,
// web-phone-landscape.png; and in English (the English page, as a browser
// whose language is English opens it): web-main-en.png, web-help-en.png,
// web-phone-en.png.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [site, outdir] = process.argv.slice(2);
const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', site],
    { stdio: ['ignore', 'pipe', 'ignore'] });
const port = await new Promise((resolve) => server.stdout.on('data', (d) => {
    const m = /port (\d+)/.exec(d.toString());
    if (m)
        resolve(Number(m[1]));
}));
const url = `http://127.0.0.1:${port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kvadrel-shots-'));
fs.mkdirSync(path.join(profile, 'Default'));
fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify({ intl: { accept_languages: 'cs-CZ' } }));
const browser = await puppeteer.launch({ browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync', '--lang=cs-CZ',
        '--accept-lang=cs-CZ', '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1', '--hide-scrollbars'] });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function open(width, height, scheme, phone = false, address = url) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, isMobile: phone, hasTouch: phone });
    if (scheme)
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.goto(address);
    await page.waitForSelector('html[data-running]');
    await sleep(1100); // the clock shows the time
    return page;
}

try {
    let page = await open(426, 288);
    await page.screenshot({ path: path.join(outdir, 'web-main.png') });
    await page.click('#TForm1-Button5');
    await sleep(200);
    await page.screenshot({ path: path.join(outdir, 'web-maximum.png') });
    await page.keyboard.press('Escape');
    await page.keyboard.press('F1');
    await sleep(200);
    await page.screenshot({ path: path.join(outdir, 'web-help.png') });
    await page.close();

    page = await open(426, 288, 'dark');
    await page.click('#TForm1-sColor', { clickCount: 3 });
    await page.keyboard.type('Z - zelená');
    await page.click('#TForm1-Button4');
    await page.click('#TForm1-Button2');
    await sleep(200);
    await page.screenshot({ path: path.join(outdir, 'web-dark.png') });
    await page.close();

    page = await open(360, 740, null, true);
    await page.tap('#TForm1-Button2');
    await sleep(200);
    await page.screenshot({ path: path.join(outdir, 'web-phone.png') });
    await page.close();
    for (const [width, height, name] of [[390, 844, 'web-phone-390.png'], [740, 360, 'web-phone-landscape.png']]) {
        page = await open(width, height, null, true);
        await page.screenshot({ path: path.join(outdir, name) });
        await page.close();
    }

    page = await open(426, 288, null, false, url + 'index.en.html');
    await page.screenshot({ path: path.join(outdir, 'web-main-en.png') });
    await page.keyboard.press('F1');
    await sleep(200);
    await page.screenshot({ path: path.join(outdir, 'web-help-en.png') });
    await page.close();
    page = await open(360, 740, null, true, url + 'index.en.html');
    await page.screenshot({ path: path.join(outdir, 'web-phone-en.png') });
    await page.close();
} finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
}
