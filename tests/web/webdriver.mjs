// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK for the page tests: Debian's WebKitWebDriver drives a small
// WebKitGTK browser (webkit-browser.py, a profile on disk) on an Xvfb display
// of its own, and this gives the tests the few calls of
// puppeteer's Browser and Page they use, over plain W3C WebDriver (HTTP and
// JSON), so the same cases run in all three engines. The language is the
// process's: WebKitGTK takes it from LANG.
// Keys and pointer moves are sent as one action sequence from the first
// press to the last release, so no held key or button has to outlive a
// request.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { bound } from './bound.mjs';

const BROWSER = path.join(path.dirname(new URL(import.meta.url).pathname), 'webkit-browser.py');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WebDriver's codes for the named keys puppeteer knows.
const KEYS = {
    Control: '\uE009', Shift: '\uE008', Alt: '\uE00A', Insert: '\uE016', Delete: '\uE017', Enter: '\uE007',
    Escape: '\uE00C', Tab: '\uE004', Backspace: '\uE003', ArrowLeft: '\uE012', ArrowUp: '\uE013',
    ArrowRight: '\uE014', ArrowDown: '\uE015', F1: '\uE031', F2: '\uE032', F4: '\uE034', F10: '\uE03A',
};
const keyValue = (key) => KEYS[key] || (/^Key[A-Z]$/.test(key) ? key.slice(3).toLowerCase()
    : /^Digit\d$/.test(key) ? key.slice(5) : key);

// Runs in the page: a function's source, put in the script's text (the
// page's policy allows no eval), applied to the arguments; its result (a
// promise's too) as JSON, an exception as {thrown}.
const run = (source) => `const done = arguments[arguments.length - 1];
const args = arguments[0];
Promise.resolve().then(() => (${source}).apply(null, args)).then(
    (v) => done({ value: v === undefined ? null : JSON.parse(JSON.stringify(v) ?? 'null') }),
    (e) => done({ thrown: String(e && e.stack || e) }));`;

class Session {
    constructor(base, id) {
        this.base = base;
        this.id = id;
        this.current = null;
    }

    // One command at a time, in the order given, as WebDriver expects; with
    // a window, in that window.
    send(method, where, body, handle) {
        const next = (this.last || Promise.resolve()).catch(() => {}).then(async () => {
            if (handle && this.current !== handle) {
                await this.request('POST', '/window', { handle });
                this.current = handle;
            }
            return this.request(method, where, body);
        });
        this.last = next;
        return next;
    }

    async request(method, where, body) {
        const response = await fetch(`${this.base}/session/${this.id}${where}`, {
            method, headers: { 'Content-Type': 'application/json' },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (answer.value && answer.value.error)
            throw new Error(`WebDriver ${method} ${where}: ${answer.value.error}: ${answer.value.message}`);
        return answer.value;
    }

}

class Keyboard {
    constructor(page) {
        this.page = page;
        this.actions = [];
        this.held = new Set();
    }

    async flush() {
        if (this.held.size)
            return;
        const actions = this.actions.splice(0);
        if (actions.length)
            await this.page.perform([{ type: 'key', id: 'keyboard', actions }]);
    }

    async down(key) {
        this.held.add(key);
        this.actions.push({ type: 'keyDown', value: keyValue(key) });
    }

    async up(key) {
        this.held.delete(key);
        this.actions.push({ type: 'keyUp', value: keyValue(key) });
        await this.flush();
    }

    async press(key) {
        await this.down(key);
        await this.up(key);
    }

    async type(text) {
        for (const c of text)
            this.actions.push({ type: 'keyDown', value: c }, { type: 'keyUp', value: c });
        await this.flush();
    }
}

class Mouse {
    constructor(page) {
        this.page = page;
        this.actions = [];
        this.x = 0;
        this.y = 0;
        this.pressed = false;
    }

    async flush() {
        if (this.pressed)
            return;
        const actions = this.actions.splice(0);
        if (actions.length)
            await this.page.perform([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }]);
    }

    async move(x, y, options = {}) {
        const steps = options.steps || 1;
        for (let i = 1; i <= steps; ++i) {
            this.actions.push({ type: 'pointerMove', origin: 'viewport', duration: 0,
                x: Math.round(this.x + (x - this.x) * i / steps), y: Math.round(this.y + (y - this.y) * i / steps) });
        }
        this.x = x;
        this.y = y;
        await this.flush();
    }

    async down() {
        this.pressed = true;
        this.actions.push({ type: 'pointerDown', button: 0 });
    }

    async up() {
        this.pressed = false;
        this.actions.push({ type: 'pointerUp', button: 0 });
        await this.flush();
    }

    async click(x, y) {
        await this.move(x, y);
        await this.down();
        await this.up();
    }
}

class Element {
    constructor(page, selector) {
        this.page = page;
        this.selector = selector;
    }

    async boundingBox() {
        return this.page.$eval(this.selector, (e) => {
            const r = e.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height };
        });
    }

    async screenshot() {
        const id = await this.page.find(this.selector);
        return Buffer.from(await this.page.call('GET', `/element/${id}/screenshot`), 'base64');
    }
}

class Page {
    constructor(browser, handle) {
        this.browser = browser;
        this.handle = handle;
        this.closed = false;
        this.keyboard = new Keyboard(this);
        this.mouse = new Mouse(this);
    }

    // A window the page closed itself (window.close()) is closed here too. A
    // command in a window that is closing fails in other ways as well ("could
    // not parse script result"): then the window is looked for until it is
    // gone, or shown to stay.
    async call(method, where, body) {
        try {
            return await this.browser.session.send(method, where, body, this.handle);
        } catch (error) {
            const end = Date.now() + bound(2000);
            this.closed = /no such window/.test(error.message);
            while (!this.closed && Date.now() < end) {
                await sleep(100);
                await this.browser.handles();
            }
            throw error;
        }
    }

    // Events WebDriver does not report (console, errors, requests): the
    // WebKit runs go without them.
    on() { }

    perform(actions) {
        return this.call('POST', '/actions', { actions });
    }

    // A function, or a script's text, as puppeteer takes them.
    evaluate(fn, ...args) {
        return this.apply(typeof fn === 'function' ? fn.toString() : `() => { ${fn}\n}`, args);
    }

    async apply(source, args) {
        const result = await this.call('POST', '/execute/async', { script: run(source), args: [args] });
        if (result.thrown)
            throw new Error('in the page: ' + result.thrown);
        return result.value;
    }

    $eval(selector, fn, ...args) {
        return this.apply(`(selector, ...args) => {
            const e = document.querySelector(selector);
            if (!e) throw new Error('no ' + selector);
            return (${fn})(e, ...args);
        }`, [selector, ...args]);
    }

    $$eval(selector, fn, ...args) {
        return this.apply(`(selector, ...args) => (${fn})(Array.from(document.querySelectorAll(selector)), ...args)`,
            [selector, ...args]);
    }

    async $(selector) {
        return (await this.evaluate((s) => !!document.querySelector(s), selector)) ? new Element(this, selector) : null;
    }

    async find(selector) {
        const found = await this.call('POST', '/element', { using: 'css selector', value: selector });
        return Object.values(found)[0];
    }

    async waitForSelector(selector, options = {}) {
        const end = Date.now() + (options.timeout || bound(30000));
        while (Date.now() < end) {
            if (await this.evaluate((s) => !!document.querySelector(s), selector))
                return;
            await sleep(50);
        }
        throw new Error('waited in vain for ' + selector);
    }

    // The viewport, not the window: the window's frame is measured once.
    async setViewport({ width, height }) {
        await this.call('POST', '/window/rect', { width, height });
        const [w, h] = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
        if (w !== width || h !== height)
            await this.call('POST', '/window/rect', { width: 2 * width - w, height: 2 * height - h });
    }

    goto(url) { return this.call('POST', '/url', { url }); }
    reload() { return this.call('POST', '/refresh', {}); }
    title() { return this.call('GET', '/title'); }
    url() { return this.call('GET', '/url'); }
    focus(selector) { return this.$eval(selector, (e) => e.focus()); }

    async click(selector) {
        await this.call('POST', `/element/${await this.find(selector)}/click`, {});
    }

    // A navigation the next command starts: the old document's mark is gone
    // and the new one has loaded.
    async waitForNavigation() {
        await this.evaluate(() => { window.kvadrelOldDocument = true; });
        const end = Date.now() + 30000;
        while (Date.now() < end) {
            await sleep(50);
            if (await this.evaluate(() => !window.kvadrelOldDocument && document.readyState === 'complete'))
                return;
        }
        throw new Error('no navigation');
    }

    isClosed() { return this.closed; }

    async close() {
        if (this.closed)
            return;
        await this.call('DELETE', '/window');
        this.closed = true;
    }
}

// The window the session opened with stays open and blank, and every page
// gets a window of its own, opened from it: a session whose last window has
// closed (a page's own window.close() too) can open no other.
class Browser {
    constructor(driver, xvfb, session, handle) {
        this.home = handle;
        this.driver = driver;
        this.xvfb = xvfb;
        this.session = session;
        this.known = new Set([handle]);
    }

    async handles() {
        const handles = await this.session.send('GET', '/window/handles');
        for (const page of this.pages || [])
            page.closed ||= !handles.includes(page.handle);
        return handles;
    }

    async newPage() {
        const { handle } = await this.session.send('POST', '/window/new', { type: 'tab' }, this.home);
        this.known.add(handle);
        const page = new Page(this, handle);
        (this.pages ||= []).push(page);
        return page;
    }

    // A window the page opened, as puppeteer's target: its address and page.
    async waitForTarget(predicate, options = {}) {
        const end = Date.now() + (options.timeout || bound(30000));
        while (Date.now() < end) {
            for (const handle of await this.handles()) {
                if (this.known.has(handle))
                    continue;
                const url = await this.session.send('GET', '/url', undefined, handle);
                const target = { type: () => 'page', url: () => url, page: async () => new Page(this, handle) };
                if (url && url !== 'about:blank' && predicate(target)) {
                    this.known.add(handle);
                    return target;
                }
            }
            await sleep(100);
        }
        throw new Error('no new window');
    }

    // The session ends, then every process of the browser's, so that none
    // still writes to the profile when it is removed.
    async close() {
        try {
            await this.session.send('DELETE', '');
        } finally {
            await endGroup(this.driver);
            this.xvfb.kill();
        }
    }
}

// The driver's process group ended: the driver, the browser and WebKit's
// processes.
async function endGroup(driver) {
    const ended = new Promise((resolve) => driver.on('exit', resolve));
    try {
        process.kill(-driver.pid, 'SIGKILL');
    } catch {
        // gone already
    }
    if (driver.exitCode === null && driver.signalCode === null)
        await ended;
}

// A port no one listens on now, from the system: WebKitWebDriver takes it a
// moment later (a port picked at random could be another run's driver's).
function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Xvfb on a free display, WebKitWebDriver on a free port, one session.
export async function launchWebKit(profile, env) {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await new Promise((resolve, reject) => {
        xvfb.stdio[3].on('data', (d) => resolve(d.toString().trim()));
        xvfb.on('exit', () => reject(new Error('Xvfb ended')));
    });
    const home = path.join(profile, 'home');
    fs.mkdirSync(home, { recursive: true, mode: 0o700 });
    const environment = { ...process.env, ...env, DISPLAY: ':' + display, HOME: home, XDG_RUNTIME_DIR: home,
        XDG_CACHE_HOME: path.join(home, 'cache'), XDG_DATA_HOME: path.join(home, 'data') };
    delete environment.LC_ALL; // LANG alone says the language
    delete environment.LANGUAGE;
    // Now and then (about one start in 80, at a load of 5 to 10) a driver
    // answers its status but never the new session, and neither it nor the
    // browser says anything: such a driver is ended and one more started.
    for (let attempt = 1; ; ++attempt) {
        const { driver, base, answer } = await startSession(profile, environment);
        if (answer.value?.sessionId) {
            const session = new Session(base, answer.value.sessionId);
            const handle = await session.send('GET', '/window');
            session.current = handle;
            return new Browser(driver, xvfb, session, handle);
        }
        await endGroup(driver);
        if (attempt === 2) {
            xvfb.kill();
            throw answer.error;
        }
        console.log(answer.error.message + '; another WebKitWebDriver');
    }
}

// WebKitWebDriver, in a process group of its own (the browser and WebKit's
// processes with it; what they say on stderr goes to the profile), and a
// session: its answer, or the error that came instead.
async function startSession(profile, environment) {
    const port = await freePort();
    const log = path.join(profile, 'webdriver.log');
    const driver = spawn('/usr/bin/WebKitWebDriver', ['--port=' + port, '--host=127.0.0.1'],
        { stdio: ['ignore', 'ignore', fs.openSync(log, 'a')], env: environment, detached: true });
    const failed = (what) => new Error(`${what} (WebKitWebDriver ${driver.exitCode === null ? 'running' : 'ended'}; `
        + `its log: ${fs.readFileSync(log, 'utf8').slice(-2000)})`);
    const base = `http://127.0.0.1:${port}`;
    const end = Date.now() + bound(10000);
    for (;;) {
        try {
            if ((await (await fetch(base + '/status')).json()).value.ready)
                break;
        } catch {
            if (Date.now() > end || driver.exitCode !== null)
                return { driver, base, answer: { error: failed('WebKitWebDriver did not start') } };
        }
        await sleep(50);
    }
    try {
        const response = await fetch(base + '/session', {
            signal: AbortSignal.timeout(bound(60000)),
            method: 'POST', headers: { 'Content-Type': 'application/json' },
            body: JSON.stringify({ capabilities: { alwaysMatch: {
                'webkitgtk:browserOptions': { binary: BROWSER, args: [] },
                // every other host through a proxy that is not there
                proxy: { proxyType: 'manual', httpProxy: '127.0.0.1:9', sslProxy: '127.0.0.1:9', noProxy: ['127.0.0.1'] },
            } } }),
        });
        const answer = await response.json();
        return { driver, base, answer: answer.value?.sessionId ? answer
            : { error: failed('no session: ' + JSON.stringify(answer.value)) } };
    } catch (error) {
        return { driver, base, answer: { error: failed('no session: ' + error.message) } };
    }
}

