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
//   fresh browser context (a first visit); for Kvadrel also the program
//   running and the answer to a first command given as early as the page
//   takes one;
// - idle CPU of the tab while the clock ticks: the renderer's main-thread
//   busy time (Chromium's TaskDuration) over 30 s, after 3 s to settle;
// - bytes over the wire for a first visit, gzip-compressed: every file the
//   page fetches, and every file the service worker caches besides.
// - Lighthouse (npm, pinned) on Kvadrel's and the bare page, mobile and
//   desktop, every category, 5 runs each in turn.
// The loads and Lighthouse run twice: on the machine as found, then with two
// busy processes on its two cores, so the ratios show under load too.
// Writes the "In a browser" section of docs/benchmarks.md.
import { execFileSync, spawn } from 'node:child_process';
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
const LIGHTHOUSE_RUNS = 5;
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

// Marks in the page, each the frame after the thing stood on the screen:
// the ten numbers in the input list, the program running, and the answer to
// a first command (Ctrl+Ins, given as the page takes commands: when its
// scripts have run, at DOMContentLoaded).
function noteStart() {
    const tenNumbers = (selector) => {
        const list = document.querySelector(selector);
        return !!list && /^\d+(\n\d+){9}$/.test(list.value);
    };
    const marks = window.kvadrelMarks = {};
    const seen = {};
    const watch = {
        painted: () => tenNumbers('#TForm1-mInp, #inp'),
        running: () => document.documentElement.hasAttribute('data-running'),
        answered: () => tenNumbers('#TForm1-mOut'),
    };
    const frame = () => {
        for (const [name, test] of Object.entries(watch)) {
            if (seen[name] && marks[name] === undefined)
                marks[name] = performance.now();
            else if (!seen[name] && test())
                seen[name] = true;
        }
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    document.addEventListener('DOMContentLoaded', () => {
        if (document.getElementById('TForm1-mOut'))
            (document.activeElement || document.body).dispatchEvent(
                new KeyboardEvent('keydown', { key: 'Insert', code: 'Insert', ctrlKey: true, bubbles: true }));
    });
}

async function loadTime(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(noteStart);
    await page.goto(url);
    await page.waitForFunction(() => window.kvadrelMarks.painted !== undefined && window.kvadrelMarks.running !== undefined
        && (window.kvadrelMarks.answered !== undefined || !document.getElementById('TForm1-mOut')), { timeout: 15000 });
    const marks = await page.evaluate(() => window.kvadrelMarks);
    await context.close();
    return marks;
}

// The browser in Czech: ./ is the page itself, with no step on to another
// language's page.
const LANGUAGE = ['--lang=cs-CZ', '--accept-lang=cs-CZ'];

// Lighthouse on a page, mobile (its default, with its throttling) or desktop:
// every category's score, the total blocking time and the longest task.
function lighthouse(url, desktop) {
    const report = path.join(os.tmpdir(), `kvadrel-lighthouse-${process.pid}.json`);
    execFileSync(path.join(root, 'node_modules', '.bin', 'lighthouse'), [url, '--quiet', '--output=json',
        '--output-path=' + report, '--chrome-flags=--headless=new --no-sandbox --disable-gpu ' + LANGUAGE.join(' '),
        ...(desktop ? ['--preset=desktop'] : [])], { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' } });
    const result = JSON.parse(fs.readFileSync(report, 'utf8'));
    fs.rmSync(report);
    const tasks = result.audits['long-tasks']?.details?.items || [];
    return {
        ...Object.fromEntries(Object.entries(result.categories).map(([key, c]) => [key, c.score])),
        tbt: result.audits['total-blocking-time'].numericValue,
        longest: Math.max(0, ...tasks.map((t) => t.duration)),
        scripts: Math.max(0, ...tasks.filter((t) => /\.js(\?|$)/.test(t.url)).map((t) => t.duration)),
        lost: Object.values(result.categories).flatMap((c) => c.auditRefs)
            .filter((ref) => ref.weight > 0 && result.audits[ref.id].score !== null && result.audits[ref.id].score < 1)
            .map((ref) => ref.id),
    };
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

// Two busy processes for the loaded pass, as many as this machine's cores
// (two): whatever else runs, the pages then share the processor with them.
function busyLoops() {
    return [1, 2].map(() => spawn('/bin/sh', ['-c', 'while :; do :; done'], { stdio: 'ignore' }));
}

// One pass: the first visits, then Lighthouse on each page and form factor
// in turn, with the load average before and after.
async function measure(browser, pages) {
    const loadBefore = os.loadavg()[0];
    const loads = Object.fromEntries(Object.keys(pages).map((key) => [key, []]));
    for (let i = 0; i < LOADS; ++i) {
        for (const [key, page] of Object.entries(pages))
            loads[key].push(await loadTime(browser, page.url));
    }
    const mark = (key, name) => median(loads[key].map((m) => m[name]));
    const load = Object.fromEntries(Object.keys(pages).map((key) => [key, mark(key, 'painted')]));
    const running = mark('kvadrel', 'running');
    const answered = mark('kvadrel', 'answered');
    console.log(`load to the numbers painted, median of ${LOADS}: Kvadrel ${load.kvadrel.toFixed(1)} ms, bare ${load.bare.toFixed(1)} ms` +
        (pages.floor ? `, bare with WebAssembly ${load.floor.toFixed(1)} ms` : '') +
        `; Kvadrel running ${running.toFixed(1)} ms, its first command answered ${answered.toFixed(1)} ms`);
    // Kvadrel's run and the bare page's beside it make one pair.
    const audits = {};
    for (let i = 0; i < LIGHTHOUSE_RUNS; ++i) {
        for (const desktop of [false, true]) {
            for (const key of ['kvadrel', 'bare']) {
                const name = `${key} ${desktop ? 'desktop' : 'mobile'}`;
                (audits[name] ||= []).push(lighthouse(pages[key].url, desktop));
                console.log(`Lighthouse ${name}: ${JSON.stringify(audits[name].at(-1))}`);
            }
        }
    }
    return { loadBefore, loadAfter: os.loadavg()[0], load, running, answered, audits };
}

async function main() {
    const kvadrel = await serve(site);
    const bare = await serve(path.join(root, 'bench', 'web'));
    const wasmFloor = path.join(root, 'build-bench-web');
    const floor = fs.existsSync(path.join(wasmFloor, 'bare.wasm')) ? await serve(wasmFloor) : null;
    const pages = { kvadrel, bare, ...(floor ? { floor } : {}) };
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kvadrel-bench-'));
    const browser = await puppeteer.launch({ browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
        userDataDir: profile,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1', ...LANGUAGE] });
    let busy = [];
    try {
        await loadTime(browser, kvadrel.url); // warm the disk cache for both, not the browser's
        await loadTime(browser, bare.url);
        console.log(`bench: the machine as found, load average ${os.loadavg()[0].toFixed(2)}`);
        const found = await measure(browser, pages);
        const cpu = { kvadrel: await idleCpu(browser, kvadrel.url), bare: await idleCpu(browser, bare.url) };
        console.log(`idle CPU: Kvadrel ${(cpu.kvadrel * 100).toFixed(3)} %, bare ${(cpu.bare * 100).toFixed(3)} %`);
        const wire = { kvadrel: await firstVisitBytes(browser, kvadrel.url, site), bare: await firstVisitBytes(browser, bare.url, path.join(root, 'bench', 'web')) };
        console.log(`first visit, gzip: Kvadrel ${wire.kvadrel.bytes} B (${wire.kvadrel.files.join(' ')}), bare ${wire.bare.bytes} B`);
        busy = busyLoops();
        await sleep(5000);
        console.log(`bench: two busy processes started, load average ${os.loadavg()[0].toFixed(2)}`);
        const loaded = await measure(browser, pages);
        busy.forEach((loop) => loop.kill());
        busy = [];

        const passes = [['as found', found], ['two busy processes', loaded]];
        const ratio = (a, b) => (a / b).toFixed(2);
        const verdict = (ok) => ok ? 'met' : '**not met**';
        const loadOf = (p) => `${p.loadBefore.toFixed(1)}, ${p.loadAfter.toFixed(1)}`;
        const scores = (runs, key) => runs.map((r) => r[key].toFixed(2)).join(', ');
        const ms = (value) => `${Math.round(value)}`;
        const lighthouseRows = (fn) => passes.flatMap(([name, p]) => ['mobile', 'desktop'].map((form) =>
            fn(`${name}, ${form}`, p.audits[`kvadrel ${form}`], p.audits[`bare ${form}`], form)));
        const version = JSON.parse(fs.readFileSync(path.join(root, 'node_modules', 'lighthouse', 'package.json'), 'utf8')).version;
        writeSection([
            HEADING,
            '',
            `\`node bench/bench_web.mjs build-web/site\` (\`make bench-web\`, part of \`make bench\`), ` +
            `${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC, ${os.cpus().length} logical CPUs: ` +
            `Debian's Chromium, headless, both pages served by the same Python http.server on 127.0.0.1. The floor is ` +
            '`bench/web/`: the main window by hand, the same controls, the ten numbers and a 100 ms clock in plain ' +
            'JavaScript. Every figure is measured twice: on the machine as found (other work on it shows in the load ' +
            'average, the 1-minute one before and after each pass), then with two busy processes started by the script, ' +
            'one per core.',
            '',
            `### Load to the ten numbers painted (medians of ${LOADS} first visits, ms)`,
            '',
            '| pass | load average | Kvadrel | bare page | ratio (at most 1.05) | WebAssembly floor | Kvadrel running | first command answered | answered over the floor (at most 1.25) |',
            '|---|---|---:|---:|---|---:|---:|---:|---|',
            ...passes.map(([name, p]) => `| ${name} | ${loadOf(p)} | ${p.load.kvadrel.toFixed(1)} | ${p.load.bare.toFixed(1)} | ` +
                `${ratio(p.load.kvadrel, p.load.bare)}: ${verdict(p.load.kvadrel <= 1.05 * p.load.bare)} | ` +
                (floor ? `${p.load.floor.toFixed(1)} | ${p.running.toFixed(1)} | ${p.answered.toFixed(1)} | ` +
                    `${ratio(p.answered, p.load.floor)}: ${verdict(p.answered <= 1.25 * p.load.floor)} |`
                    : `| ${p.running.toFixed(1)} | ${p.answered.toFixed(1)} | |`)),
            '',
            'Load is from the start of navigation to the animation frame after the numbers stand in the list (the same ' +
            "for the program running and the command's answer in the output list). The WebAssembly floor is the bare page " +
            "with its ten numbers drawn by a WebAssembly module of a few hundred bytes under emscripten's plain runtime " +
            '(`bench/web-wasm/`, built into `build-bench-web/`), loaded in turn with the two: the start of any page whose ' +
            "numbers come from WebAssembly. Kvadrel's page shows the numbers the build drew before its program runs; the " +
            'first command (Ctrl+Ins) is given when the page\'s scripts have run.',
            '',
            '### Idle CPU and bytes (the machine as found)',
            '',
            '| figure | Kvadrel | bare page | ratio | budget |',
            '|---|---:|---:|---:|---|',
            `| idle CPU of the tab while the clock ticks (main thread, ${IDLE_SECONDS} s) | ${(cpu.kvadrel * 100).toFixed(3)} % | ${(cpu.bare * 100).toFixed(3)} % | ${ratio(cpu.kvadrel, cpu.bare)} | at most 1.05: ${verdict(cpu.kvadrel <= 1.05 * cpu.bare)} |`,
            `| bytes over the wire for a first visit, gzip-compressed | ${(wire.kvadrel.bytes / 1024).toFixed(1)} KiB | ${(wire.bare.bytes / 1024).toFixed(1)} KiB | | at most 150 KiB: ${verdict(wire.kvadrel.bytes <= 150 * 1024)} |`,
            '',
            `The bytes count every file a first visit fetches, each compressed as a server would send it (gzip, level 6): ` +
            `${wire.kvadrel.files.join(', ')}.`,
            '',
            `### Lighthouse performance (${LIGHTHOUSE_RUNS} runs of each)`,
            '',
            `Lighthouse ${version} (npm, pinned), mobile (its default: a phone's screen, a 4 times slower processor ` +
            'simulated by multiplying each main-thread task of the trace by 4, slow 4G) and desktop (`--preset=desktop`); ' +
            "Kvadrel's run and the bare page's one after the other, each form factor in turn. Goal: 0.95 in every mobile " +
            'run, 1 in every desktop run.',
            '',
            '| pass, form factor | Kvadrel, each run | median | bare page, each run | median | goal |',
            '|---|---|---:|---|---:|---|',
            ...lighthouseRows((name, k, b, form) => `| ${name} | ${scores(k, 'performance')} | ` +
                `${median(k.map((r) => r.performance)).toFixed(2)} | ${scores(b, 'performance')} | ` +
                `${median(b.map((r) => r.performance)).toFixed(2)} | ` +
                verdict(k.every((r) => r.performance >= (form === 'mobile' ? 0.95 : 1))) + ' |'),
            '',
            '### Longest main-thread task and blocking time (Lighthouse, ms)',
            '',
            "The longest task of each run as Lighthouse counts it (on mobile, 4 times the trace's), Kvadrel's against the " +
            "bare page's run beside it; then the longest of the tasks Lighthouse puts down to each page's own scripts, " +
            "and the total blocking time, medians. Goal: no task of Kvadrel's longer than the bare page's longest plus " +
            '50 ms in the same pair of runs.',
            '',
            '| pass, form factor | Kvadrel, each run | bare page, each run | most over the bare page | goal | longest of its scripts, Kvadrel / bare | blocking time, Kvadrel / bare |',
            '|---|---|---|---:|---|---|---|',
            ...lighthouseRows((name, k, b) => {
                const over = Math.max(...k.map((r, i) => r.longest - b[i].longest));
                return `| ${name} | ${k.map((r) => ms(r.longest)).join(', ')} | ${b.map((r) => ms(r.longest)).join(', ')} | ` +
                    `${over > 0 ? '+' : ''}${ms(over)} | ${verdict(over <= 50)} | ` +
                    `${ms(median(k.map((r) => r.scripts)))} / ${ms(median(b.map((r) => r.scripts)))} | ` +
                    `${ms(median(k.map((r) => r.tbt)))} / ${ms(median(b.map((r) => r.tbt)))} |`;
            }),
            '',
            `### Lighthouse's other categories (medians of ${LIGHTHOUSE_RUNS} runs)`,
            '',
            '| pass, form factor | accessibility | best practices | SEO | audits short of full marks in any run |',
            '|---|---|---|---|---|',
            ...lighthouseRows((name, k, b) => [['Kvadrel', k], ['bare page', b]].map(([page, runs]) =>
                `| ${name}, ${page} | ${['accessibility', 'best-practices', 'seo'].map((c) => median(runs.map((r) => r[c])).toFixed(2)).join(' | ')} | ` +
                `${[...new Set(runs.flatMap((r) => r.lost))].join(', ') || 'none'} |`).join('\n')),
            '',
            'Goal: accessibility, best practices and SEO at 1 for Kvadrel on both form factors: ' +
            verdict(passes.every(([, p]) => ['kvadrel mobile', 'kvadrel desktop'].every((name) =>
                ['accessibility', 'best-practices', 'seo'].every((c) => median(p.audits[name].map((r) => r[c])) >= 1)))) + '.',
            '',
        ].join('\n'));
        console.log(`bench: wrote the browser section of ${path.relative(root, output)}`);
    } finally {
        busy.forEach((loop) => loop.kill());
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
