// SPDX-License-Identifier: MIT
// The three engines every browser is built on, each behind the same small interface, so that
// one table of cases runs in all of them: Chromium over its DevTools protocol and Firefox over
// WebDriver BiDi (both through puppeteer-core, which downloads no browser), and WebKitGTK's
// MiniBrowser under WebKitWebDriver (through selenium-webdriver). Each browser gets a profile
// and a home of its own, and Firefox and WebKit a private X server; everything started here is
// ended by its own handle.
//
// A session opened with {accessibility: true} also tells screen readers about the page, and
// its screenReader() reads the page as they find it (screenreaders.mjs): Chromium's through
// DevTools, Firefox's and WebKit's on the Linux accessibility bus (AT-SPI), which they feed
// only with their bridge on, in a real window, on a D-Bus session bus of their own.

import {execFile, spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';
import {Builder, Button, Key, Origin} from 'selenium-webdriver';

import {check, Failure, sleep, waitUntil} from './checks.mjs';
import {canConnect, descendants, ended, freePort, groupEnded} from './processes.mjs';
import {AtspiReader, DevToolsReader} from './screenreaders.mjs';

const run = promisify(execFile);

// A screenshot, read in CSS pixels of the page whatever the device's pixel ratio.
class Picture {
    constructor(png, cssWidth) {
        this.image = PNG.sync.read(Buffer.from(png));
        this.ratio = this.image.width / cssWidth;
    }

    pixel(x, y) {
        return this.devicePixel(Math.floor(x * this.ratio), Math.floor(y * this.ratio));
    }

    // One of the screen's own pixels.
    devicePixel(px, py) {
        const at =
            (Math.min(this.image.height - 1, py) * this.image.width +
                Math.min(this.image.width - 1, px)) *
            4;
        return [...this.image.data.subarray(at, at + 3)];
    }
}

function scratch(prefix) {
    return fs.mkdtempSync(path.join(os.tmpdir(), `lumikra-${prefix}-`));
}

// A private X server for the engines that draw WebGL through X, on a display number the server
// picks itself.
class XServer {
    async start() {
        this.process = spawn(
            'Xvfb',
            ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
            {stdio: ['ignore', 'ignore', 'ignore', 'pipe']},
        );
        this.display = await new Promise((done, fail) => {
            this.process.once('error', fail);
            this.process.once('exit', (code) => fail(new Error(`Xvfb ended with ${code}`)));
            this.process.stdio[3].once('data', (data) => done(`:${String(data).trim()}`));
        });
        return this;
    }

    async stop() {
        await ended(this.process);
    }
}

// A D-Bus session bus for one browser, on which the accessibility bus starts when the browser
// first asks for it (at-spi-bus-launcher, which starts the accessibility bus's own dbus-daemon,
// which starts AT-SPI's registry). Whatever the bus started runs below it, and ends with it.
class SessionBus {
    async start(env) {
        this.process = spawn(
            'dbus-daemon',
            ['--session', '--nofork', '--nopidfile', '--print-address=3'],
            {env, stdio: ['ignore', 'ignore', 'ignore', 'pipe']},
        );
        this.address = await new Promise((done, fail) => {
            this.process.once('error', fail);
            this.process.once('exit', (code) => fail(new Error(`dbus-daemon ended with ${code}`)));
            this.process.stdio[3].once('data', (data) => done(String(data).trim()));
        });
        return this;
    }

    // The services first, each by its pid: the bus launcher ends the accessibility bus it
    // started only while the session bus is there.
    async stop() {
        if (!this.process || this.process.exitCode !== null || this.process.signalCode !== null)
            return;
        const services = descendants(this.process.pid);
        const alive = (pid) => {
            try {
                process.kill(pid, 0);
                return true;
            } catch {
                return false;
            }
        };
        for (const signal of ['SIGTERM', 'SIGKILL']) {
            for (const pid of services.filter(alive)) process.kill(pid, signal);
            const deadline = Date.now() + 5_000;
            while (services.some(alive) && Date.now() < deadline) await sleep(50);
        }
        await ended(this.process);
    }
}

// The engine's part of a browser session; the cases use only these methods.
class Session {
    constructor(
        site,
        {
            width = 1024,
            height = 768,
            ratio = 1,
            touch = false,
            webgl = true,
            accessibility = false,
        } = {},
    ) {
        this.site = site;
        this.options = {width, height, ratio, touch, webgl, accessibility};
        this.home = scratch(`${this.constructor.engine}-home`);
        this.env = {
            ...process.env,
            HOME: this.home,
            XDG_CONFIG_HOME: `${this.home}/.config`,
            XDG_CACHE_HOME: `${this.home}/.cache`,
            XDG_DATA_HOME: `${this.home}/.local`,
            NO_AT_BRIDGE: '1',
        };
        this.problems = [];
    }

    // For a session that tells screen readers about the page, on the private X server: a
    // session bus of its own, the environment that switches on GTK's bridge to the
    // accessibility bus (and so Firefox's and WebKit's), and settings that stay in memory.
    async startAccessibilityBus() {
        const runtime = `${this.home}/.runtime`;
        fs.mkdirSync(runtime, {mode: 0o700});
        const {NO_AT_BRIDGE, ...env} = this.env;
        this.env = {
            ...env,
            DISPLAY: this.x.display,
            XDG_RUNTIME_DIR: runtime,
            GNOME_ACCESSIBILITY: '1',
            GSETTINGS_BACKEND: 'memory',
        };
        this.bus = await new SessionBus().start(this.env);
        this.env.DBUS_SESSION_BUS_ADDRESS = this.bus.address;
    }

    // The page as a screen reader finds it on the accessibility bus.
    async screenReader() {
        check(this.bus, 'the session was not opened for screen readers');
        this.reader = this.reader || (await new AtspiReader(this).start());
        return this.reader;
    }

    async close() {
        try {
            if (this.reader) await this.reader.stop();
            if (this.bus) await this.bus.stop();
        } finally {
            // A browser's last processes may still be writing their caches as they go.
            fs.rmSync(this.home, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
        }
    }

    // What the page wrote to the console, and what it threw or left rejected unhandled.
    async consoleProblems() {
        return this.problems;
    }

    // The text the learner copies with Ctrl+C, as a learner would paste it elsewhere. The
    // clipboard is emptied first, so that an earlier copy does not pass for this one, and the
    // keys wait for the page to have the focus, without which they reach no element.
    async copiedText() {
        const focused = () => this.evaluate(() => document.hasFocus());
        await waitUntil('the page to have the focus', focused, {timeout: 10_000});
        await this.clearClipboard();
        await this.key('c', {ctrl: true});
        let held;
        try {
            return await waitUntil(
                'the copied text',
                async () => (held = await this.clipboardText()),
                {timeout: 10_000},
            );
        } catch (error) {
            const field = await this.evaluate(focusedText).catch((e) => `(${e.message})`);
            throw new Failure(
                `${error.message}: the clipboard holds ${JSON.stringify(held)}, and ${field}`,
            );
        }
    }
}

// What has the focus in the page and what it holds, for a failure to name: a copy takes the
// selected text of the element with the focus.
function focusedText() {
    const element = document.activeElement;
    const focus = document.hasFocus() ? '' : ' (the page itself has not the focus)';
    if (!element || element === document.body) return `no element has the focus${focus}`;
    const name = element.id ? `#${element.id}` : element.tagName.toLowerCase();
    if (element.tagName !== 'INPUT') return `${name} has the focus${focus}`;
    const {value, selectionStart, selectionEnd} = element;
    return (
        `${name} has the focus${focus} and holds ${JSON.stringify(value)}, ` +
        `${JSON.stringify(value.slice(selectionStart, selectionEnd))} of it selected`
    );
}

// Long enough for any evaluation in a page that answers at all, on a busy machine.
const FRAME_ANSWERS = 10_000;

// Chromium and Firefox, through puppeteer: their own console, DevTools or BiDi input, and
// screenshots.
class PuppeteerSession extends Session {
    async open() {
        this.browser = await puppeteer.launch(this.launchOptions());
        this.page = (await this.browser.pages())[0] || (await this.browser.newPage());
        this.page.on('console', (message) =>
            this.problems.push(`console ${message.type()}: ${message.text()}`),
        );
        this.page.on('pageerror', (error) =>
            this.problems.push(`uncaught: ${error.message || error}`),
        );
        this.failedRequests = [];
        this.page.on('requestfailed', (request) => this.failedRequests.push(request.url()));
        this.page.on('response', (response) => {
            if (response.status() >= 400)
                this.failedRequests.push(`${response.url()} (${response.status()})`);
        });
        await this.resize(this.options);
        return this;
    }

    // Another screen for the next page loaded.
    async resize({width, height, ratio = 1, touch = false}) {
        await this.page.setViewport({
            width,
            height,
            deviceScaleFactor: ratio,
            isMobile: touch,
            hasTouch: touch,
        });
    }

    async close() {
        try {
            if (this.browser) await Promise.race([this.browser.close(), sleep(10_000)]);
        } finally {
            await ended(this.browser && this.browser.process());
            await super.close();
        }
    }

    // After a page restored from the back/forward cache, Firefox's driver waits in vain for the
    // next page it goes to, though it loads; so the page itself goes there, once.
    async goto(url) {
        if (!this.restored) return void (await this.page.goto(url, {waitUntil: 'load'}));
        this.restored = false;
        await this.evaluate((url) => (window.location.href = url), url);
        await waitUntil(`the page to go to ${url}`, () =>
            this.evaluate(() => [window.location.href, document.readyState])
                .then(([at, state]) => at === url && state === 'complete')
                .catch(() => false),
        );
    }

    async reload() {
        await this.page.reload({waitUntil: 'load'});
    }

    async evaluate(expression, ...args) {
        return this.page.evaluate(expression, ...args);
    }

    // In the frame that the page's first iframe element holds now. A reload gives the element a
    // new frame, of another process where its page is of another site, while the old one can
    // stay listed among the page's frames a while, never to answer: so the frame is found
    // through the element, and an evaluation that gets no answer is given up, for the next
    // try to find the frame afresh.
    async evaluateInFrame(expression, ...args) {
        const element = await this.page.$('iframe');
        const frame = element && (await element.contentFrame());
        if (element) await element.dispose();
        if (!frame) return this.evaluateInRestoredFrame(expression, ...args);
        let timer;
        const unanswered = new Promise((_, fail) => {
            timer = setTimeout(
                () => fail(new Error(`the frame did not answer within ${FRAME_ANSWERS / 1000} s`)),
                FRAME_ANSWERS,
            );
        });
        try {
            return await Promise.race([frame.evaluate(expression, ...args), unanswered]);
        } finally {
            clearTimeout(timer);
        }
    }

    // Puppeteer lists none of the frames of a page that the back/forward cache restored. A
    // frame of the page's own origin is still reached through its element, from the page: the
    // expression runs there with the frame's window as its global object (the page must allow
    // eval, as a platform's page in the tests does).
    async evaluateInRestoredFrame(expression, ...args) {
        return this.evaluate(
            (source, args) => {
                const frame = document.querySelector('iframe');
                const inner = frame && frame.contentWindow;
                if (
                    !inner ||
                    inner.document.readyState !== 'complete' ||
                    inner.location.href === 'about:blank'
                )
                    throw new Error('the page has no frame');
                return new Function(
                    'inner',
                    'args',
                    `with (inner) return (${source}).apply(null, args);`,
                )(inner, args);
            },
            String(expression),
            args,
        );
    }

    async screenshot() {
        const width = await this.evaluate(() => innerWidth);
        return new Picture(await this.page.screenshot({type: 'png'}), width);
    }

    async click(x, y, button = 'left') {
        await this.page.mouse.click(x, y, {button});
    }

    async tap(x, y) {
        await this.page.touchscreen.tap(x, y);
    }

    async key(name, {alt = false, ctrl = false, shift = false} = {}) {
        const held = [alt && 'Alt', ctrl && 'Control', shift && 'Shift'].filter(Boolean);
        for (const modifier of held) await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(name === 'Space' ? ' ' : name);
        for (const modifier of held.reverse()) await this.page.keyboard.up(modifier);
    }

    // The browser's own clipboard, through the page's. A page may use it only while it has the
    // focus, which it gets back a moment after a click or a key: until then Firefox and
    // Chromium refuse with a NotAllowedError, which means "not yet" here. Any other refusal is
    // a fault.
    async clearClipboard() {
        await waitUntil(
            'the page to empty the clipboard',
            () =>
                this.evaluate(() =>
                    navigator.clipboard.writeText('').then(
                        () => true,
                        (error) =>
                            error.name === 'NotAllowedError' ? false : Promise.reject(error),
                    ),
                ),
            {timeout: 10_000},
        );
    }

    // What the clipboard holds; '' while the page may not read it yet.
    async clipboardText() {
        return this.evaluate(() =>
            navigator.clipboard
                .readText()
                .catch((error) => (error.name === 'NotAllowedError' ? '' : Promise.reject(error))),
        );
    }

    // The page hidden as a learner hides it: another tab brought to the front; and shown again,
    // its own tab brought back and the other one closed.
    async hide() {
        this.otherTab = await this.browser.newPage();
        await this.otherTab.bringToFront();
        await pageIs(this, 'hidden');
    }

    async show() {
        await this.page.bringToFront();
        await pageIs(this, 'visible');
        await this.otherTab.close();
        this.otherTab = null;
    }

    // Back in the tab's history, as the browser's back button goes: Firefox's driver waits in
    // vain for a page that the back/forward cache restores, so the page itself goes.
    async back() {
        await this.evaluate(() => setTimeout(() => window.history.back(), 0));
        this.restored = true;
    }
}

// Waits until the page in the tab is hidden or visible, as its engine says.
function pageIs(session, state) {
    return waitUntil(
        `the page to be ${state}`,
        async () => (await session.evaluate(() => document.visibilityState)) === state,
        {timeout: 10_000},
    );
}

class Chromium extends PuppeteerSession {
    static engine = 'chromium';
    static lacks = {};

    launchOptions() {
        const {width, height, webgl} = this.options;
        return {
            browser: 'chrome',
            executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
            headless: true,
            userDataDir: `${this.home}/profile`,
            env: this.env,
            defaultViewport: null,
            timeout: 60_000,
            // A software WebGL, and nothing that would reach for a network.
            args: [
                '--no-sandbox',
                '--use-angle=swiftshader',
                '--enable-unsafe-swiftshader',
                '--disable-component-update',
                '--disable-sync',
                '--disable-quic',
                '--disable-features=Translate,MediaRouter,OptimizationHints',
                `--window-size=${width},${height}`,
                ...(webgl ? [] : ['--disable-webgl']),
            ],
        };
    }

    // Copying and reading back what was copied, without a prompt, on each page it opens: the
    // page's own and a learning platform's around it. A page from disk has an opaque origin,
    // which Chromium grants nothing to.
    async goto(url) {
        const {origin} = new URL(url);
        if (origin !== 'null')
            await this.browser
                .defaultBrowserContext()
                .overridePermissions(origin, [
                    'clipboard-read',
                    'clipboard-write',
                    'clipboard-sanitized-write',
                ]);
        await super.goto(url);
    }

    async setOffline(offline) {
        await this.page.setOfflineMode(offline);
    }

    // Two fingers put down on the points FROM and spread to the points TO, in steps, as a
    // learner pinches to zoom in.
    async pinch(from, to, steps = 10) {
        const fingers = [];
        for (const point of from) fingers.push(await this.page.touchscreen.touchStart(...point));
        for (let step = 1; step <= steps; ++step) {
            for (const [i, finger] of fingers.entries()) {
                const [[x0, y0], [x1, y1]] = [from[i], to[i]];
                await finger.move(x0 + ((x1 - x0) * step) / steps, y0 + ((y1 - y0) * step) / steps);
            }
        }
        for (const finger of fingers) await finger.end();
    }

    // The DevTools protocol itself, for what only Chromium tells.
    async devtools() {
        return this.page.createCDPSession();
    }

    // The page as a screen reader finds it, in Chromium's accessibility tree, which DevTools
    // reads whether or not a screen reader is there.
    async screenReader() {
        return DevToolsReader.start(this);
    }
}

class Firefox extends PuppeteerSession {
    static engine = 'firefox';
    static lacks = {
        devtools:
            'only Chromium speaks the DevTools protocol (Firefox is driven over WebDriver BiDi)',
        pinch:
            "WebDriver BiDi's touches reach the page as touch events, by which desktop Firefox, " +
            'whose phone emulation this is, never zooms',
    };

    async open() {
        // Headless Firefox draws WebGL only where it has an X display to ask for GL.
        this.x = await new XServer().start();
        if (this.options.accessibility) await this.startAccessibilityBus();
        return super.open();
    }

    launchOptions() {
        return {
            browser: 'firefox',
            executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
            // Headless Firefox tells the accessibility bus nothing: for screen readers it
            // opens a window on its X server. Either way it starts on a page of its own rather
            // than on a blank one, for which it would put the focus in its address bar, and the
            // page loaded next has the focus in the tab, as after a learner typed its address:
            // keys reach its elements, and it may use the clipboard.
            headless: !this.options.accessibility,
            userDataDir: `${this.home}/profile`,
            args: ['data:text/html,<title>Lumikra</title>'],
            env: {...this.env, DISPLAY: this.x.display},
            defaultViewport: null,
            timeout: 60_000,
            // Firefox lets a page read the clipboard only within a short while of a user's
            // gesture, which a busy machine can outlast between the copy and the read; its own
            // tests lift that rule in their profile, as this one does.
            extraPrefsFirefox: {
                'webgl.disabled': !this.options.webgl,
                'dom.events.testing.asyncClipboard': true,
            },
        };
    }

    async close() {
        try {
            await super.close();
        } finally {
            if (this.x) await this.x.stop();
        }
    }
}

// Records what the page writes to the console and what it leaves unhandled, for an engine whose
// driver cannot hand over the console: run in the page before any of its own scripts.
// The record is kept in the tab's session storage, which outlives a reload.
const CONSOLE_PROBE = `(() => {
    const note = (problem) => {
        const problems = JSON.parse(sessionStorage.getItem('lumikraProblems') || '[]');
        problems.push(problem);
        sessionStorage.setItem('lumikraProblems', JSON.stringify(problems));
    };
    for (const type of ['error', 'warn', 'info', 'log', 'debug']) {
        const write = console[type].bind(console);
        console[type] = (...args) => { note('console ' + type + ': ' + args.join(' '));
                                       write(...args); };
    }
    addEventListener('error', (event) => note('uncaught: ' + event.message));
    addEventListener('unhandledrejection', (event) => note('unhandled: ' + event.reason));
})();`;

const SELENIUM_KEYS = {Tab: Key.TAB, Enter: Key.ENTER, Space: Key.SPACE, Escape: Key.ESCAPE};
const SELENIUM_BUTTONS = {left: Button.LEFT, middle: Button.MIDDLE, right: Button.RIGHT};

class WebKit extends Session {
    static engine = 'webkit';
    static lacks = {
        buttons: 'WebKitWebDriver presses the right and middle buttons but never lets them go',
        touch: 'WebKitWebDriver turns touch input into mouse events',
        pinch: 'WebKitWebDriver turns touch input into mouse events',
        mobile: 'WebKitWebDriver has no mobile emulation (no device pixel ratio, no touch)',
        otherScripts:
            'WebKitWebDriver types a letter of another script than Latin as the key "Unidentified"',
        devtools: 'only Chromium speaks the DevTools protocol',
    };

    async open() {
        this.x = await new XServer().start();
        if (this.options.accessibility) await this.startAccessibilityBus();
        await this.site.runBeforePage(CONSOLE_PROBE);
        const port = await freePort();
        // In a process group of its own, which the browser's processes join.
        this.driverProcess = spawn(
            process.env.WEBKIT_WEBDRIVER || 'WebKitWebDriver',
            [`--port=${port}`, '--host=local'],
            {env: {...this.env, DISPLAY: this.x.display}, stdio: 'ignore', detached: true},
        );
        await waitUntil('WebKitWebDriver', () => canConnect(port), {timeout: 30_000});
        const browser =
            process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
        this.driver = await new Builder()
            .usingServer(`http://127.0.0.1:${port}`)
            .withCapabilities({
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': {
                    binary: browser,
                    args: ['--automation', `--enable-webgl=${this.options.webgl}`],
                },
            })
            .build();
        await this.resize(this.options);
        return this;
    }

    // The window's frame and toolbar are taken off its size, so that the page gets the
    // viewport asked for.
    async resize({width, height}) {
        const window = this.driver.manage().window();
        await window.setRect({width, height});
        const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
        if (innerWidth !== width || innerHeight !== height)
            await window.setRect({width: 2 * width - innerWidth, height: 2 * height - innerHeight});
    }

    async close() {
        try {
            if (this.driver) await Promise.race([this.driver.quit(), sleep(10_000)]);
        } finally {
            await groupEnded(this.driverProcess);
            try {
                await super.close();
            } finally {
                if (this.x) await this.x.stop();
            }
        }
    }

    // The page's record, and each of its frames'.
    async consoleProblems() {
        const record = () =>
            this.evaluate(() => JSON.parse(sessionStorage.getItem('lumikraProblems') || '[]'));
        const problems = await record();
        const frames = await this.evaluate(() => frames.length);
        for (let i = 0; i < frames; ++i) problems.push(...(await this.inFrame(i, record)));
        return problems;
    }

    async inFrame(index, run) {
        await this.driver.switchTo().frame(index);
        try {
            return await run();
        } finally {
            await this.driver.switchTo().defaultContent();
        }
    }

    async evaluateInFrame(expression, ...args) {
        return this.inFrame(0, () => this.evaluate(expression, ...args));
    }

    async goto(url) {
        await this.driver.get(url);
    }

    async reload() {
        await this.driver.navigate().refresh();
    }

    async evaluate(expression, ...args) {
        const source =
            typeof expression === 'function'
                ? `return (${expression}).apply(null, arguments);`
                : `return ${expression};`;
        return this.driver.executeScript(source, ...args);
    }

    async screenshot() {
        const width = await this.evaluate(() => innerWidth);
        return new Picture(Buffer.from(await this.driver.takeScreenshot(), 'base64'), width);
    }

    async click(x, y, button = 'left') {
        const pressed = SELENIUM_BUTTONS[button];
        await this.driver
            .actions()
            .move({x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT})
            .press(pressed)
            .release(pressed)
            .perform();
    }

    async key(name, {alt = false, ctrl = false, shift = false} = {}) {
        const held = [alt && Key.ALT, ctrl && Key.CONTROL, shift && Key.SHIFT].filter(Boolean);
        let actions = this.driver.actions();
        for (const modifier of held) actions = actions.keyDown(modifier);
        const key = SELENIUM_KEYS[name] || name;
        actions = actions.keyDown(key).keyUp(key);
        for (const modifier of held.reverse()) actions = actions.keyUp(modifier);
        await actions.perform();
    }

    // WebKit lets a page read the clipboard only on the learner's paste, so the text is read
    // where a learner would paste it: the X server's clipboard.
    xsel(...args) {
        return run('xsel', ['--clipboard', ...args], {
            env: {...this.env, DISPLAY: this.x.display},
        });
    }

    async clearClipboard() {
        await this.xsel('--clear');
    }

    async clipboardText() {
        return (await this.xsel('--output')).stdout;
    }

    // The page hidden as WebKitGTK hides it when the learner minimises the browser's window;
    // and shown again at its size.
    async hide() {
        await this.driver.manage().window().minimize();
        await pageIs(this, 'hidden');
    }

    async show() {
        await this.resize(this.options);
        await pageIs(this, 'visible');
    }

    async back() {
        await this.driver.navigate().back();
    }
}

export const ENGINES = {chromium: Chromium, firefox: Firefox, webkit: WebKit};
