// SPDX-License-Identifier: MIT
// The lesson as a learner works through it: the page opens to the window; every mix with the
// mouse, any of its buttons, the keys and a tablet's touch screen; Close and the start again;
// and the same in a browser without WebAssembly and WebGL, as a school's may be.

import {check, sleep, waitUntil} from '../checks.mjs';
import {
    CIRCLES,
    CLOSE,
    controlledByServiceWorker,
    ENDED,
    expected,
    imageSize,
    lesson,
    MIX,
    Window,
} from './shared.mjs';

export const CASES = [
    {
        name: 'page',
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            const title = await browser.evaluate(() => document.title);
            check(title === 'Additive Lumikra', `title ${JSON.stringify(title)}`);
            const icon = await browser.evaluate(imageSize, 'favicon.png');
            check(icon && icon[0] === 32, `the favicon did not load (${icon})`);
            const message = await window.message();
            check(message === '', `the page still says ${JSON.stringify(message)}`);
            // With the window shown, its own live region tells each step; the page's status
            // is none, lest screen readers name a second, empty one.
            const role = await browser.evaluate(() =>
                document.getElementById('status').getAttribute('role'),
            );
            check(role === null, `the page's status is still a live region (${role})`);
            await window.hasItsOwnSize();
            // Whatever the page or the browser asks for once it is up, the service worker
            // included.
            await controlledByServiceWorker(browser);
            await sleep(1000);
            const failed = [
                ...(browser.failedRequests || []),
                ...site.requests.filter((r) => r.status >= 400).map((r) => r.path),
            ];
            check(!failed.length, `failed requests: ${failed.join(', ')}`);
        },
    },
    {
        name: 'mouse',
        async run({site, open}) {
            const window = new Window(await open());
            await window.open(site.url);
            await lesson(window, 'click');
        },
    },
    {
        // Any mouse button chooses a circle.
        name: 'buttons',
        needs: ['buttons'],
        async run({site, open}) {
            const window = new Window(await open());
            await window.open(site.url);
            await window.browser.click(...(await window.at(CIRCLES['rot'])), 'right');
            await window.browser.click(...(await window.at(CIRCLES['grün'])), 'middle');
            await window.press(MIX);
            const text = await window.fieldText('click');
            check(
                text === 'gelb',
                `right and middle button on rot and grün: ${JSON.stringify(text)}`,
            );
        },
    },
    {
        name: 'keyboard',
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            const copied = async (what) => {
                const text = await browser.copiedText();
                return check(text === what.text, `${what.after}: ${JSON.stringify(text)}`);
            };
            // "Mischfarbe bestimmen" has the focus from the start; Escape changes nothing.
            await browser.key('Escape');
            await browser.key('Enter');
            await browser.key('Tab');
            await copied({text: 'ungültig', after: 'Enter at start, then Tab to the field'});
            // Shift+Tab back to the button; Alt+1 and Alt+2 choose rot and grün.
            await browser.key('Tab', {shift: true});
            await browser.key('1', {alt: true});
            await browser.key('2', {alt: true});
            await browser.key('Space');
            await browser.key('Tab');
            await copied({text: 'gelb', after: 'Alt+1, Alt+2, Space'});
            // Field, Close, Zurücksetzen: Space resets; the focus wraps round to the first
            // button.
            await browser.key('Tab');
            await browser.key('Tab');
            await browser.key('Space');
            await browser.key('Tab');
            await browser.key('Tab');
            await copied({text: '-', after: 'Space on Zurücksetzen'});
            // Alt+3 to Alt+6, each alone.
            for (const [digit, colour] of [
                ['3', 'blau'],
                ['4', 'gelb'],
                ['5', 'magenta'],
                ['6', 'türkis'],
            ]) {
                await browser.key('Tab', {shift: true});
                await browser.key(digit, {alt: true});
                await browser.key('Enter');
                await browser.key('Tab');
                await copied({text: expected([colour]), after: `Alt+${digit}`});
                await browser.key('Tab');
                await browser.key('Tab');
                await browser.key('Space');
                await browser.key('Tab');
                await browser.key('Tab');
            }
            // Enter in the field does nothing; Alt+C closes from anywhere.
            await browser.key('Enter');
            check(await window.rect(), 'Enter in the field ended the program');
            await browser.key('c', {alt: true});
            await waitUntil(
                'the page to say the program ended',
                async () => (await window.message()) === ENDED,
            );
        },
    },
    {
        name: 'touch',
        needs: ['touch'],
        async run({site, open}) {
            // A tablet either way round keeps the window at its own size.
            const browser = await open({width: 1024, height: 768, touch: true});
            const window = new Window(browser);
            for (const [width, height] of [
                [1024, 768],
                [768, 1024],
            ]) {
                await browser.resize({width, height, touch: true});
                await window.open(site.url);
                await window.hasItsOwnSize();
                for (const chosen of [['rot', 'grün'], ['türkis']])
                    await window.mixAndReset(chosen, 'tap', `${width}x${height}, tapped `);
            }
        },
    },
    {
        name: 'close',
        async run({site, open}) {
            const browser = await open();
            const window = new Window(browser);
            await window.open(site.url);
            await window.press(CLOSE);
            await waitUntil(
                'the page to say the program ended',
                async () => (await window.message()) === ENDED,
            );
            // Told, as a live region again.
            const role = await browser.evaluate(() =>
                document.getElementById('status').getAttribute('role'),
            );
            check(role === 'status', `the page says the program ended in a ${role}, not a status`);
            check((await window.rect()) === null, 'the window is still on the page after Close');
            check(
                (await browser.evaluate(() => document.getElementById('restart').hidden)) === false,
                'no way to start the program again',
            );
            await browser.evaluate(() => document.getElementById('restart').click());
            await window.shown();
            const text = await window.mixed(['grün', 'blau'], 'click');
            check(text === 'türkis', `after starting again: ${JSON.stringify(text)}`);
        },
    },
    {
        // A browser without WebAssembly and without WebGL, as a school's locked-down or old
        // one may be, shows the window and mixes: the page needs neither.
        name: 'unsupported',
        async run({site, open}) {
            const restore = site.runBeforePage('delete window.WebAssembly;');
            try {
                const browser = await open({webgl: false});
                const window = new Window(browser);
                await window.open(site.url);
                // Gone indeed, or the case would show nothing.
                const kept = await browser.evaluate(() => [
                    ...(typeof WebAssembly === 'undefined' ? [] : ['WebAssembly']),
                    ...(document.createElement('canvas').getContext('webgl') ? ['WebGL'] : []),
                ]);
                check(!kept.length, `the browser still has ${kept.join(' and ')}`);
                const message = await window.message();
                check(message === '', `the page says ${JSON.stringify(message)}`);
                await window.hasItsOwnSize();
                const text = await window.mixed(['rot', 'grün'], 'click');
                check(text === 'gelb', `rot + grün: ${JSON.stringify(text)}`);
            } finally {
                restore();
            }
        },
    },
];
