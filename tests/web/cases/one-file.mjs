// SPDX-License-Identifier: MIT
// The lesson as one file that a teacher hands out and a learner opens from disk: all it shows
// is inside it, and it works in full, on a desktop and on a phone.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {check, waitUntil} from '../checks.mjs';
import {CLOSE, ENDED, FramedWindow, WINDOW, Window} from './shared.mjs';

// The window in a page opened from disk, which gets no clipboard (Chromium grants none to a
// file: page): the result is read from the field itself, as in a frame.
class DiskWindow extends Window {
    mixAndReset(...args) {
        return FramedWindow.prototype.mixAndReset.apply(this, args);
    }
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
// of what the file does not hold.
async function withOneFile(site, run) {
    const packages = path.join(site.folder, '..', 'packages');
    const name = fs.readdirSync(packages).find((file) => /^lumikra-[\d.]+\.html$/.test(file));
    check(name, `no lumikra-VERSION.html in ${packages}`);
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
async function holdsAllItShows(browser, where) {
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

export const CASES = [
    {
        // The lesson as one file, opened from disk: all it shows is inside it, and the lesson
        // works in full, with the mouse and the keys, Close and the restart.
        name: 'one-file',
        async run({site, open}) {
            const browser = await open();
            await withOneFile(site, async (url) => {
                const window = new DiskWindow(browser);
                await window.open(url);
                await holdsAllItShows(browser, 'from disk: ');
                const title = await browser.evaluate(() => document.title);
                check(title === 'Additive Lumikra', `title ${JSON.stringify(title)}`);
                await window.hasItsOwnSize();
                await window.mixAndReset(['rot', 'grün'], 'click', 'from disk: ');
                // From Zurücksetzen, pressed last, Tab round to "Mischfarbe bestimmen".
                await browser.key('Tab');
                await browser.key('2', {alt: true});
                await browser.key('3', {alt: true});
                await browser.key('Enter');
                await window.fieldShows('türkis', 'from disk, Alt+2, Alt+3 and Enter');
                await window.press(CLOSE);
                await waitUntil(
                    'the page to say the program ended',
                    async () => (await window.message()) === ENDED,
                );
                await browser.evaluate(() => document.getElementById('restart').click());
                await window.shown();
                await window.mixAndReset(['blau', 'gelb'], 'click', 'from disk, restarted: ');
                await holdsAllItShows(browser, 'from disk: ');
            });
        },
    },
    {
        // The one file on a phone, upright: the window fits, and taps reach it.
        name: 'one-file-phone',
        needs: ['touch', 'mobile'],
        async run({site, open}) {
            const browser = await open({width: 360, height: 740, ratio: 2, touch: true});
            await withOneFile(site, async (url) => {
                const window = new DiskWindow(browser);
                await window.open(url);
                const [width] = await window.isWhole();
                check(width < WINDOW[0], `from disk on a phone, the window keeps its own width`);
                await window.mixAndReset(['magenta'], 'tap', 'from disk on a phone: ');
                await window.press(CLOSE, 'tap');
                await waitUntil(
                    'the page to say the program ended after a tap on Close',
                    async () => (await window.message()) === ENDED,
                );
                await holdsAllItShows(browser, 'from disk on a phone: ');
            });
        },
    },
];
