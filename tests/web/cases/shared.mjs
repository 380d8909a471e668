// SPDX-License-Identifier: MIT
// What the cases of every subject share: the window as the learner meets it in the page (the
// Window driver: open, press, the captions, the field's text) and in a frame, its points, the
// colours every mix gives, the lesson's round of mixes, the learning platform's page that shows
// it in a frame, and what a case asks of the site: the icons, the service worker, going offline.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {isDeepStrictEqual} from 'node:util';

import {check, Failure, waitUntil} from '../checks.mjs';
import {COUNTING_RUNTIME} from '../platform.mjs';
import {Site} from '../site.mjs';

// The window's own size, and points in it: the middle of each circle and of each control.
export const WINDOW = [452, 342];
export const CIRCLES = {
    rot: [47, 96],
    grün: [105, 96],
    blau: [164, 96],
    gelb: [45, 172],
    magenta: [103, 171],
    türkis: [162, 172],
};
export const MIX = [130, 251],
    FIELD = [133, 297],
    CLOSE = [336, 296],
    RESET = [336, 251];
// The caption under each circle: a point a little inside its top left corner, which stays on
// its text whatever the text is (right to left, inside its top right corner, which the caption
// keeps).
export const CAPTIONS = {
    rot: [34, 135],
    grün: [93, 135],
    blau: [155, 136],
    gelb: [34, 210],
    magenta: [83, 210],
    türkis: [152, 210],
};

// The mixed colour of every single colour and every pair, and of the cases that matter besides.
const EXPECTED = new Map(
    Object.entries({
        '': 'ungültig',
        rot: 'ungültig',
        grün: 'ungültig',
        blau: 'ungültig',
        gelb: 'gelb',
        magenta: 'magenta',
        türkis: 'türkis',
        'rot+grün': 'gelb',
        'rot+blau': 'magenta',
        'grün+blau': 'türkis',
        'rot+türkis': 'weiß',
        'grün+magenta': 'weiß',
        'blau+gelb': 'weiß',
        'rot+gelb': 'ungültig',
        'rot+magenta': 'ungültig',
        'grün+gelb': 'ungültig',
        'grün+türkis': 'ungültig',
        'blau+magenta': 'ungültig',
        'blau+türkis': 'ungültig',
        'gelb+magenta': 'ungültig',
        'gelb+türkis': 'ungültig',
        'magenta+türkis': 'ungültig',
        'rot+grün+blau': 'weiß',
    }),
);
export const expected = (chosen) => EXPECTED.get(chosen.join('+'));
export const ENDED = 'Lumikra wurde beendet.';

// The window's texts as the desktop shows them: where, their size in pixels, and their colour.
// The form's style sheet makes the heading 21 px and blue, the instruction, the buttons and the
// field 19 px; the rest is in the window's own 12 px.
const BLACK = [0, 0, 0];
export const TEXTS = [
    ['the heading', [30, 22], 21, [0, 0, 255]],
    ['the instruction', [30, 50], 19, BLACK],
    ['Mischfarbe bestimmen', MIX, 19, BLACK],
    ['the field', FIELD, 19, BLACK],
    ['Close', CLOSE, 19, BLACK],
    ['Zurücksetzen', RESET, 19, BLACK],
    ['the caption under rot', CAPTIONS.rot, 12, BLACK],
    ['the note beside the circles', [230, 167], 12, BLACK],
];

export const near = (colour, wanted, tolerance) =>
    colour.every((c, i) => Math.abs(c - wanted[i]) <= tolerance);

// A point of the diagram, given on its 500x500 board, in the window: the diagram is 119x118
// at (304, 16).
export const onDiagram = ([x, y]) => [304 + (x * 119) / 500, 16 + (y * 118) / 500];

// The window as the learner meets it in the page, wherever and however large the page shows it.
export class Window {
    constructor(browser) {
        this.browser = browser;
        // Right to left, the window is the form's mirrored: set for a page in such a language.
        this.mirrored = false;
    }

    // Where a point of the form's window, given left to right, is in this window.
    placed([x, y]) {
        return [this.mirrored ? WINDOW[0] - x : x, y];
    }

    // Runs in the page that holds the window.
    evaluate(expression, ...args) {
        return this.browser.evaluate(expression, ...args);
    }

    // Its area in the page that holds it, in CSS pixels: x, y, width, height; null when it is
    // not shown.
    localRect() {
        return this.evaluate(() => {
            const screen = document.getElementById('screen');
            if (!screen || screen.hidden) return null;
            const r = screen.getBoundingClientRect();
            return [r.x, r.y, r.width, r.height];
        });
    }

    // Its area in the browser's viewport, where the mouse and fingers press.
    rect() {
        return this.localRect();
    }

    // Where a point of the window lies in the page.
    async at(point) {
        const [x, y] = this.placed(point);
        const [left, top, width, height] = await this.rect();
        return [left + (x * width) / WINDOW[0], top + (y * height) / WINDOW[1]];
    }

    async pixel(point, picture) {
        picture = picture || (await this.browser.screenshot());
        return picture.pixel(...(await this.at(point)));
    }

    message() {
        return this.evaluate(() => (document.getElementById('message') || {}).textContent);
    }

    // The window is shown once the red circle's centre is red on the screen. The page may
    // still be on its way (a reload), when there is nothing to ask yet; a failure says what was
    // there instead. The captions it shows then are its start captions.
    async shown(timeout = 120_000) {
        let seen = 'nothing';
        await waitUntil(
            'the window to be shown',
            async () => {
                try {
                    if (!(await this.rect())) {
                        seen = 'no window in the page';
                        return false;
                    }
                    const colour = await this.pixel(CIRCLES['rot']);
                    seen = `the red circle's centre in ${colour}`;
                    return near(colour, [255, 0, 0], 0);
                } catch (error) {
                    seen = error.message;
                    return false;
                }
            },
            {timeout, interval: 200},
        ).catch((error) => {
            throw new Failure(`${error.message}; last seen: ${seen}`);
        });
        this.startCaptions = await this.captions();
    }

    async open(url) {
        await this.browser.goto(url);
        await this.shown();
    }

    // The text under each circle, in the order of CIRCLES, as the page shows it where the
    // learner reads it.
    async captions() {
        const [left, top, width, height] = await this.localRect();
        const points = Object.values(CAPTIONS)
            .map((point) => this.placed(point))
            .map(([x, y]) => [left + (x * width) / WINDOW[0], top + (y * height) / WINDOW[1]]);
        return this.evaluate(
            (points) =>
                points.map(([x, y]) => {
                    const shown = document.elementFromPoint(x, y);
                    return shown && shown.textContent;
                }),
            points,
        );
    }

    // Pressed the learner's way: 'click' or 'tap'.
    async press(point, how = 'click') {
        await this.browser[how](...(await this.at(point)));
    }

    // The result field's text. The first press into the field after it gains the focus selects
    // all of it (the last press was on a button, which took the focus), and the learner copies
    // what shows selected.
    async fieldText(how) {
        await this.press(FIELD, how);
        await this.fieldSelected(`a ${how} on the field`);
        return this.browser.copiedText();
    }

    // The field, found by its name as a screen reader finds it, has the focus and shows its
    // whole text selected.
    async fieldSelected(what) {
        let field;
        await waitUntil(
            `${what} to select the whole field`,
            async () => {
                field = await this.evaluate(() => {
                    const field = document.querySelector('input[aria-label=Mischfarbe]');
                    return (
                        field && {
                            focused: document.activeElement === field,
                            value: field.value,
                            selected: field.value.slice(field.selectionStart, field.selectionEnd),
                        }
                    );
                });
                return field && field.focused && field.value && field.selected === field.value;
            },
            {timeout: 5_000},
        ).catch((error) => {
            throw new Failure(`${error.message}: the field is ${JSON.stringify(field)}`);
        });
    }

    // Presses the chosen circles and "Mischfarbe bestimmen", and reads the result.
    async mixed(chosen, how) {
        for (const colour of chosen) await this.press(CIRCLES[colour], how);
        await this.press(MIX, how);
        return this.fieldText(how);
    }

    // Mixes, checks the result and the captions, and resets: a chosen circle's caption reads
    // 'geklickt', and the reset restores exactly the captions the window opened with.
    async mixAndReset(chosen, how, where = '') {
        let text = await this.mixed(chosen, how);
        check(
            text === expected(chosen),
            `${where}${chosen.join(' + ') || 'nothing'}: ${JSON.stringify(text)}, expected ` +
                `${JSON.stringify(expected(chosen))}`,
        );
        check(this.startCaptions, `${where}the captions the window opened with were not read`);
        const wanted = Object.keys(CIRCLES).map((colour, i) =>
            chosen.includes(colour) ? 'geklickt' : this.startCaptions[i],
        );
        let captions = await this.captions();
        check(
            isDeepStrictEqual(captions, wanted),
            `${where}after ${chosen.join(' + ') || 'nothing'}: the captions read ` +
                `${JSON.stringify(captions)}, not ${JSON.stringify(wanted)}`,
        );
        await this.press(RESET, how);
        text = await this.fieldText(how);
        check(text === '-', `${where}after the reset from ${chosen}: ${JSON.stringify(text)}`);
        captions = await this.captions();
        check(
            isDeepStrictEqual(captions, this.startCaptions),
            `${where}after the reset from ${chosen}: the captions read ` +
                `${JSON.stringify(captions)}, not as at start ${JSON.stringify(this.startCaptions)}`,
        );
        await this.press(RESET, how);
    }

    // The field, found by its name as a screen reader finds it, shows the text.
    async fieldShows(text, what) {
        let shown;
        await waitUntil(
            `${what} to give ${JSON.stringify(text)}`,
            async () => {
                shown = await this.evaluate(() => {
                    const field = document.querySelector('input[aria-label=Mischfarbe]');
                    return field && field.value;
                });
                return shown === text;
            },
            {timeout: 10_000},
        ).catch((error) => {
            throw new Failure(`${error.message}; the field shows ${JSON.stringify(shown)}`);
        });
    }

    // Presses the chosen circles and "Mischfarbe bestimmen", and waits for the field to show
    // the mixed colour.
    async mixShows(chosen, how, where = '') {
        for (const colour of chosen) await this.press(CIRCLES[colour], how);
        await this.press(MIX, how);
        await this.fieldShows(expected(chosen), `${where}${chosen.join(' + ') || 'nothing'}`);
    }

    // The whole window lies in the page's viewport, which does not scroll either way.
    async isWhole() {
        const [x, y, width, height] = await this.localRect();
        const [viewWidth, viewHeight, scrollWidth, scrollHeight] = await this.evaluate(() => [
            innerWidth,
            innerHeight,
            document.documentElement.scrollWidth,
            document.documentElement.scrollHeight,
        ]);
        check(
            x >= 0 && y >= 0 && x + width <= viewWidth && y + height <= viewHeight,
            `the window (${x},${y} ${width}x${height}) is not whole in ${viewWidth}x${viewHeight}`,
        );
        check(
            scrollWidth <= viewWidth && scrollHeight <= viewHeight,
            `the page (${scrollWidth}x${scrollHeight}) scrolls in ${viewWidth}x${viewHeight}`,
        );
        return [width, height];
    }

    async hasItsOwnSize() {
        const [width, height] = await this.isWhole();
        check(
            width === WINDOW[0] && height === WINDOW[1],
            `the window is ${width}x${height}, not ${WINDOW[0]}x${WINDOW[1]}`,
        );
    }
}

// The window in a frame of a learning platform's page: its area in the viewport is the
// frame's place plus the window's place in the frame, and the result is read from the field
// itself, as the clipboard is the platform's page's.
export class FramedWindow extends Window {
    evaluate(expression, ...args) {
        return this.browser.evaluateInFrame(expression, ...args);
    }

    // One after the other: WebKit's driver evaluates in one frame at a time.
    async rect() {
        const inner = await this.localRect();
        const frame = await this.browser.evaluate(() => {
            const frame = document.querySelector('iframe');
            const r = frame.getBoundingClientRect();
            return [r.x + frame.clientLeft, r.y + frame.clientTop];
        });
        return inner && [frame[0] + inner[0], frame[1] + inner[1], inner[2], inner[3]];
    }

    // The frame lies whole in the platform's page, the window whole and at its own size in it.
    async hasItsOwnSize() {
        const [x, y, width, height] = await this.browser.evaluate(() => {
            const r = document.querySelector('iframe').getBoundingClientRect();
            return [r.x, r.y, r.width, r.height];
        });
        const [viewWidth, viewHeight] = await this.browser.evaluate(() => [
            innerWidth,
            innerHeight,
        ]);
        check(
            x >= 0 && y >= 0 && x + width <= viewWidth && y + height <= viewHeight,
            `the frame (${x},${y} ${width}x${height}) is not whole in ` +
                `${viewWidth}x${viewHeight}`,
        );
        await super.hasItsOwnSize();
    }

    // The circles chosen, in the order of CIRCLES.
    async hasChosen(colours, what) {
        const wanted = Object.keys(CIRCLES).filter((colour) => colours.includes(colour));
        await waitUntil(
            `${what} to choose ${wanted.join(', ') || 'nothing'}`,
            async () =>
                isDeepStrictEqual(
                    await this.evaluate(() =>
                        [...document.querySelectorAll('[role=checkbox][aria-checked=true]')].map(
                            (e) => e.getAttribute('aria-label'),
                        ),
                    ),
                    wanted,
                ),
            {timeout: 10_000},
        );
    }

    async mixAndReset(chosen, how, where = '') {
        for (const colour of chosen) await this.press(CIRCLES[colour], how);
        await this.press(MIX, how);
        await this.fieldShows(expected(chosen), `${where}${chosen.join(' + ')}`);
        await this.press(RESET, how);
        await this.fieldShows('-', `${where}the reset after ${chosen.join(' + ')}`);
    }

    // The name of the control with the focus in the frame, where the frame has the page's:
    // its label, or the text it shows.
    async focused() {
        const outer = await this.browser.evaluate(() => document.activeElement.tagName);
        const inner = await this.evaluate(() => {
            const control = document.activeElement;
            return (
                control &&
                (control.getAttribute('aria-label') ||
                    control.textContent.replace(/\s+/g, ' ').trim())
            );
        });
        return outer === 'IFRAME' && inner;
    }
}

// The line the read-mes give a teacher to paste into a learning platform's page; all of its
// copies the same.
const here = path.dirname(fileURLToPath(import.meta.url));
const READMES = ['../../../resources/web/README.txt', '../../../README.md'].map((file) =>
    path.resolve(here, file),
);

function iframeLine() {
    const lines = READMES.flatMap(
        (file) => fs.readFileSync(file, 'utf8').match(/<iframe .*<\/iframe>/g) || [],
    );
    check(
        lines.length >= READMES.length && new Set(lines).size === 1,
        `the read-mes' iframe lines: ${JSON.stringify([...new Set(lines)])}`,
    );
    return lines[0];
}

// A learning platform's page on another origin, which shows the page in a frame with the
// teacher's line: a link before the frame, and the learner's answer field after it. It has a
// SCORM run-time too, which counts the calls that the page, on another origin, must not make.
const PLATFORM = `<!DOCTYPE html>
<html lang="de">
<head><meta charset="utf-8"><title>Physik 7b: Licht und Farbe</title>
<link rel="icon" href="data:,"><script>${COUNTING_RUNTIME}</script></head>
<body>
<h1>Licht und Farbe</h1>
<p><a id="before" href="#task">Aufgabe 3</a>: Welche Farbe ergeben Rot und Grün?</p>
FRAME
<p><label>Antwort: <input id="answer"></label></p>
</body>
</html>
`;

class Platform {
    // host: the name the platform is reached by, where not the page's; folded: the task, frame
    // and all, in a section that the learner opens (as a platform's collapsed topic or tab), so
    // that the page loads in a frame that is not laid out yet.
    static async start(site, {host = '127.0.0.1', folded = false} = {}) {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lumikra-platform-'));
        const line = iframeLine().replace(/src="[^"]*"/, `src="${site.url}"`);
        const frame = folded ? `<details><summary>Aufgabe öffnen</summary>${line}</details>` : line;
        fs.writeFileSync(
            path.join(folder, 'index.html'),
            PLATFORM.replace('FRAME', () => frame),
        );
        const platform = new Platform();
        platform.folder = folder;
        platform.site = await new Site(folder).start();
        // What runs before each of the page's own scripts (in WebKit, the console's record)
        // runs before the platform's too.
        platform.site.scripts = site.scripts;
        platform.url = platform.site.url.replace('127.0.0.1', host);
        return platform;
    }

    async stop() {
        await this.site.stop();
        fs.rmSync(this.folder, {recursive: true, force: true});
    }
}

// The page in the platform's frame, when a case has it.
export async function inPlatform(site, run, options) {
    const platform = await Platform.start(site, options);
    try {
        await run(platform);
    } finally {
        await platform.stop();
    }
}

const combinations = (items, size) =>
    size === 0
        ? [[]]
        : items.flatMap((item, i) =>
              combinations(items.slice(i + 1), size - 1).map((rest) => [item, ...rest]),
          );

// Nothing, every single colour and pair, and the three of light.
export const SELECTIONS = [
    [],
    ...combinations(Object.keys(CIRCLES), 1),
    ...combinations(Object.keys(CIRCLES), 2),
    ['rot', 'grün', 'blau'],
];

// Every single colour and pair, each mixed and then reset.
export async function lesson(window, how) {
    for (const chosen of SELECTIONS) await window.mixAndReset(chosen, how);
}

// What the window's and the page's icons are, as images loaded by the page.
export function imageSize(url) {
    return new Promise((done) => {
        const image = new Image();
        image.onload = () => done([image.naturalWidth, image.naturalHeight]);
        image.onerror = () => done(null);
        image.src = url;
    });
}

export async function controlledByServiceWorker(browser) {
    await waitUntil('the service worker to control the page', () =>
        browser.evaluate(() => !!navigator.serviceWorker.controller),
    );
}

// The network goes: the server stops, and where the engine can, the browser is offline too.
export async function goOffline(browser, site) {
    await site.stop();
    if (browser.setOffline) await browser.setOffline(true);
}

// What the one file may load: what it holds. Firefox and WebKit list no file: load among the
// page's resources; WebKit and Chromium report one that this policy refuses, Firefox does not.
// So the page's own addresses are read too: its elements' and its style's.
const ONE_FILE_GUARD =
    '<meta http-equiv="Content-Security-Policy" content="default-src data: \'unsafe-inline\'">' +
    '<script>window.lumikraRefused = [];' +
    "document.addEventListener('securitypolicyviolation'," +
    ' (event) => lumikraRefused.push(event.blockedURI), true);</script>';

// The lesson as one file, as a teacher hands it out: copied alone into a folder of its own, so
// that nothing beside it can be found, and opened from there by its file: address. Whatever the
// case runs before the page's own scripts (in WebKit, the console's record) goes into the copy,
// as the tests' server puts it into the pages it serves, behind a policy that reports any load
// of what the file does not hold. The German file, or the one of the language of that tag.
export async function withOneFile(site, run, language = '') {
    const packages = path.join(site.folder, '..', 'packages');
    const suffix = language ? `-${language}` : '';
    const name = fs
        .readdirSync(packages)
        .find((file) => new RegExp(`^lumikra-[\\d.]+${suffix}\\.html$`).test(file));
    check(name, `no lumikra-VERSION${suffix}.html in ${packages}`);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lumikra-one-file-'));
    try {
        const scripts =
            ONE_FILE_GUARD +
            [...site.scripts].map((source) => `<script>${source}</script>`).join('');
        const page = fs.readFileSync(path.join(packages, name), 'utf8');
        const copy = path.join(folder, name);
        fs.writeFileSync(
            copy,
            page.replace('<head>', () => `<head>${scripts}`),
        );
        await run(pathToFileURL(copy).href);
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

// The one file asked for nothing but what it holds as data: URLs, and its font and icon are
// there: the window's face loaded, the icon a 32-pixel image.
export async function holdsAllItShows(browser, where) {
    // Firefox's set of faces can stay "loading" with every face in it loaded.
    await waitUntil(`${where}the window's face to load`, () =>
        browser.evaluate(() => [...document.fonts].some((face) => face.status === 'loaded')),
    );
    const faces = await browser.evaluate(() =>
        [...document.fonts].map((face) => `${face.family} ${face.status}`),
    );
    check(
        faces.length && faces.every((face) => face.endsWith(' loaded')),
        `${where}the page's faces: ${faces.join(', ')}`,
    );
    const icon = await browser.evaluate(
        (url) =>
            url &&
            url.startsWith('data:') &&
            new Promise((done) => {
                const image = new Image();
                image.onload = () => done([image.naturalWidth, image.naturalHeight]);
                image.onerror = () => done(null);
                image.src = url;
            }),
        await browser.evaluate(() => (document.querySelector('link[rel=icon]') || {}).href),
    );
    check(icon && icon[0] === 32, `${where}the page's icon is no 32-pixel data: image (${icon})`);
    const requested = await browser.evaluate(() => {
        const linked = [...document.querySelectorAll('[href], [src]')]
            .filter((element) => !element.closest('svg'))
            .map((element) => element.getAttribute('href') || element.getAttribute('src'));
        // A sheet that the page may not read came from elsewhere.
        const styled = [...document.styleSheets].flatMap((sheet) => {
            try {
                return [...sheet.cssRules].flatMap((rule) =>
                    [...rule.cssText.matchAll(/url\("?([^")]*)"?\)/g)].map((found) => found[1]),
                );
            } catch {
                return [sheet.href];
            }
        });
        const loaded = performance.getEntriesByType('resource').map((entry) => entry.name);
        return [...window.lumikraRefused, ...linked, ...styled, ...loaded].filter(
            (address) => !address.startsWith('data:') && !address.startsWith('#'),
        );
    });
    const failed = browser.failedRequests || [];
    check(
        !requested.length && !failed.length,
        `${where}the one file asked for ${[...requested, ...failed].join(', ')}`,
    );
}
