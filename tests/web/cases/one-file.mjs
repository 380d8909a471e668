// SPDX-License-Identifier: MIT
// The lesson as one file that a teacher hands out and a learner opens from disk: all it shows
// is inside it, and it works in full, on a desktop and on a phone.

import {check, waitUntil} from '../checks.mjs';
import {
    CLOSE,
    ENDED,
    FramedWindow,
    holdsAllItShows,
    WINDOW,
    Window,
    withOneFile,
} from './shared.mjs';

// The window in a page opened from disk, which gets no clipboard (Chromium grants none to a
// file: page): the result is read from the field itself, as in a frame.
class DiskWindow extends Window {
    mixAndReset(...args) {
        return FramedWindow.prototype.mixAndReset.apply(this, args);
    }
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
