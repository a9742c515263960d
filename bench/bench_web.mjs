// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser build against a bare hand-written page (bench/web/) with the
// same controls and a 100 ms clock in plain JavaScript, in headless Chromium,
// both served by the same local server:
//   node bench/bench_web.mjs SITE [--output docs/benchmarks.md]
// and, where `make bench-web` has built it (build-bench-web/), the same bare
// page with its numbers drawn by a tiny WebAssembly module: what fetching,
// compiling and starting any module adds, the floor of a WebAssembly page.
// - load to the ten numbers painted: 20 loads each, alternating, each in a
//   fresh browser context (a first visit);
// - idle CPU of the tab while the clock ticks: the renderer's main-thread
//   busy time (Chromium's TaskDuration) over 30 s, after 3 s to settle;
// - bytes over the wire for a first visit, gzip-compressed: every file the
//   page fetches, and every file the service worker caches besides.
// Writes the "In a browser" section of docs/benchmarks.md.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const site = process.argv[2];
const outIndex = process.argv.indexOf('--output');
const output = outIndex > 0 ? process.argv[outIndex + 1] : path.join(root, 'docs', 'benchmarks.md');
const LOADS = 20;
const IDLE_SECONDS = 30;
const HEADING = '## In a browser (headless Chromium)';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function serve(directory) {
    const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', directory],
        { stdio: ['ignore', 'pipe', 'ignore'] });
    const port = await new Promise((resolve) => server.stdout.on('data', (d) => {
        const m = /port (\d+)/.exec(d.toString());
        if (m)
            resolve(Number(m[1]));
    }));
    return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

// When the page has its numbers and the frame after has been drawn.
function notePainted() {
    new MutationObserver((records, observer) => {
        if (document.documentElement.hasAttribute('data-running')) {
            observer.disconnect();
            requestAnimationFrame(() => requestAnimationFrame(() => {
                window.kvadrelPainted = performance.now();
            }));
        }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-running'] });
}

async function loadTime(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(notePainted);
    await page.goto(url);
    await page.waitForFunction(() => window.kvadrelPainted !== undefined, { timeout: 15000 });
    const ms = await page.evaluate(() => window.kvadrelPainted);
    await context.close();
    return ms;
}

async function idleCpu(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-running]');
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    const busy = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    await sleep(3000);
    const before = await busy();
    await sleep(IDLE_SECONDS * 1000);
    const share = (await busy() - before) / IDLE_SECONDS;
    await context.close();
    return share;
}

// The gzip-compressed bytes of a first visit: what the page fetches and what
// its service worker caches (which a first visit fetches too).
async function firstVisitBytes(browser, url, directory) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const fetched = new Set();
    page.on('response', (response) => fetched.add(new URL(response.url()).pathname.replace(/^\//, '') || 'index.html'));
    await page.goto(url);
    await page.waitForSelector('html[data-running]');
    await sleep(1000);
    await context.close();
    const worker = path.join(directory, 'sw.js');
    if (fs.existsSync(worker)) {
        const files = /const FILES = \{(.*)\};/.exec(fs.readFileSync(worker, 'utf8'))[1];
        for (const [, name] of files.matchAll(/'\.\/([^']*)':/g))
            fetched.add(name || 'index.html');
    }
    let bytes = 0;
    for (const name of fetched) {
        const file = path.join(directory, name === '' ? 'index.html' : name);
        if (fs.existsSync(file) && fs.statSync(file).isFile())
            bytes += zlib.gzipSync(fs.readFileSync(file)).length;
    }
    return { bytes, files: [...fetched].filter((n) => n).sort() };
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
};

function writeSection(text) {
    let doc = fs.existsSync(output) ? fs.readFileSync(output, 'utf8') : '# Benchmarks\n';
    const start = doc.indexOf('\n' + HEADING + '\n');
    if (start >= 0) {
        const next = doc.indexOf('\n## ', start + 1 + HEADING.length);
        doc = doc.slice(0, start + 1) + (next >= 0 ? doc.slice(next + 1) : '');
    }
    // before the Windows section, which its script rewrites to the end
    const windows = doc.indexOf('\n## Windows');
    doc = windows >= 0 ? doc.slice(0, windows + 1) + text + '\n' + doc.slice(windows + 1)
        : doc.replace(/\n*$/, '\n\n') + text;
    fs.writeFileSync(output, doc);
}

async function main() {
    const kvadrel = await serve(site);
    const bare = await serve(path.join(root, 'bench', 'web'));
    const wasmFloor = path.join(root, 'build-bench-web');
    const floor = fs.existsSync(path.join(wasmFloor, 'bare.wasm')) ? await serve(wasmFloor) : null;
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kvadrel-bench-'));
    const browser = await puppeteer.launch({ browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
        userDataDir: profile,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1'] });
    try {
        await loadTime(browser, kvadrel.url); // warm the disk cache for both, not the browser's
        await loadTime(browser, bare.url);
        const pages = { kvadrel, bare, ...(floor ? { floor } : {}) };
        const loads = Object.fromEntries(Object.keys(pages).map((key) => [key, []]));
        for (let i = 0; i < LOADS; ++i) {
            for (const [key, page] of Object.entries(pages))
                loads[key].push(await loadTime(browser, page.url));
        }
        const load = Object.fromEntries(Object.entries(loads).map(([key, values]) => [key, median(values)]));
        console.log(`load to the numbers painted, median of ${LOADS}: Kvadrel ${load.kvadrel.toFixed(1)} ms, bare ${load.bare.toFixed(1)} ms` +
            (floor ? `, bare with WebAssembly ${load.floor.toFixed(1)} ms` : ''));
        const cpu = { kvadrel: await idleCpu(browser, kvadrel.url), bare: await idleCpu(browser, bare.url) };
        console.log(`idle CPU: Kvadrel ${(cpu.kvadrel * 100).toFixed(3)} %, bare ${(cpu.bare * 100).toFixed(3)} %`);
        const wire = { kvadrel: await firstVisitBytes(browser, kvadrel.url, site), bare: await firstVisitBytes(browser, bare.url, path.join(root, 'bench', 'web')) };
        console.log(`first visit, gzip: Kvadrel ${wire.kvadrel.bytes} B (${wire.kvadrel.files.join(' ')}), bare ${wire.bare.bytes} B`);

        const ratio = (a, b) => (a / b).toFixed(2);
        const verdict = (ok) => ok ? 'met' : '**not met**';
        writeSection([
            HEADING,
            '',
            `\`node bench/bench_web.mjs build-web/site\` (part of \`make bench\`), ${new Date().toISOString().slice(0, 10)}: ` +
            `Debian's Chromium, headless, both pages served by the same Python http.server on 127.0.0.1. The floor is ` +
            '`bench/web/`: the main window by hand, the same controls, the ten numbers and a 100 ms clock in plain JavaScript.',
            '',
            '| figure | Kvadrel | bare page | ratio | budget |',
            '|---|---|---|---|---|',
            `| load to the ten numbers painted, median of ${LOADS} first visits | ${load.kvadrel.toFixed(1)} ms | ${load.bare.toFixed(1)} ms | ${ratio(load.kvadrel, load.bare)} | at most 1.25: ${verdict(load.kvadrel <= 1.25 * load.bare)} |`,
            `| idle CPU of the tab while the clock ticks (main thread, ${IDLE_SECONDS} s) | ${(cpu.kvadrel * 100).toFixed(3)} % | ${(cpu.bare * 100).toFixed(3)} % | ${ratio(cpu.kvadrel, cpu.bare)} | at most 1.05: ${verdict(cpu.kvadrel <= 1.05 * cpu.bare)} |`,
            `| bytes over the wire for a first visit, gzip-compressed | ${(wire.kvadrel.bytes / 1024).toFixed(1)} KiB | ${(wire.bare.bytes / 1024).toFixed(1)} KiB | | at most 150 KiB: ${verdict(wire.kvadrel.bytes <= 150 * 1024)} |`,
            '',
            ...(floor ? [
                `The same bare page with its ten numbers drawn by a WebAssembly module of a few hundred bytes under ` +
                `emscripten's plain runtime (\`bench/web-wasm/\`, built into \`build-bench-web/\`), loaded in turn with ` +
                `the two above: ${load.floor.toFixed(1)} ms to its numbers painted, ${ratio(load.floor, load.bare)} times ` +
                `the bare page's. That is the floor of any page whose numbers come from WebAssembly; Kvadrel takes ` +
                `${ratio(load.kvadrel, load.floor)} times it.`,
                '',
            ] : []),
            `Load is from the start of navigation to the second animation frame after the numbers stand in the list. ` +
            `The bytes count every file a first visit fetches, each compressed as a server would send it (gzip, level 6): ` +
            `${wire.kvadrel.files.join(', ')}.`,
            '',
        ].join('\n'));
        console.log(`bench: wrote the browser section of ${path.relative(root, output)}`);
    } finally {
        await browser.close();
        kvadrel.stop();
        bare.stop();
        floor?.stop();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
