// SPDX-License-Identifier: MIT
// The page in a frame of a learning platform's page, pasted there by a teacher with the
// read-mes' line: the learner mixes with the mouse, the keys and touch, Tabs in and out of the
// frame, copies the result into the platform's answer field, and meets the window by a screen
// reader; after a first visit it shows without the page's own server.

import {isDeepStrictEqual} from 'node:util';

import {check, Failure, waitUntil} from '../checks.mjs';
import {CIRCLES, CLOSE, ENDED, FIELD, FramedWindow, inPlatform, MIX, RESET} from './shared.mjs';

export const CASES = [
    {
        // The page in a frame of a learning platform's page on another origin, pasted there
        // with the read-mes' line: whole at its own size; the mouse; once the learner has
        // clicked into the frame, Alt+1 to Alt+6 and Enter; Tab through the window and out of
        // the frame to the platform's next element, Shift+Tab back and out before it; the result
        // copied into the platform's answer field; and, after the first visit, the page from
        // the service worker while the page's own server is gone and the platform's is not.
        name: 'frame',
        async run({site, open}) {
            await inPlatform(site, async (platform) => {
                const browser = await open();
                const window = new FramedWindow(browser);
                await window.open(platform.url);
                await window.hasItsOwnSize();
                for (const chosen of [['rot', 'grün'], ['blau', 'gelb'], ['magenta']])
                    await window.mixAndReset(chosen, 'click', 'clicked in the frame: ');

                // Into the frame where no control takes the press; the window's focus stays on
                // Zurücksetzen, pressed last.
                await window.press([440, 330]);
                const chosen = [];
                for (const step of [
                    ['1', 'rot'],
                    ['2', 'grün'],
                    'Enter',
                    ['3', 'blau'],
                    ['4', 'gelb'],
                    ['5', 'magenta'],
                    ['6', 'türkis'],
                ]) {
                    if (step === 'Enter') {
                        // Enter presses the button with the window's focus: the reset.
                        await browser.key('Enter');
                        await window.hasChosen([], 'Enter on Zurücksetzen');
                        chosen.length = 0;
                        continue;
                    }
                    const [digit, colour] = step;
                    await browser.key(digit, {alt: true});
                    chosen.push(colour);
                    await window.hasChosen(chosen, `Alt+${digit} in the frame`);
                }
                await window.press(RESET);

                const focusIsOn = (name, what) =>
                    waitUntil(what, async () => (await window.focused()) === name, {
                        timeout: 5_000,
                    });
                const outerFocus = (id, what) =>
                    waitUntil(
                        what,
                        async () =>
                            id === (await browser.evaluate(() => document.activeElement.id)),
                        {timeout: 5_000},
                    );
                await window.press(MIX);
                await window.fieldShows('ungültig', 'Mischfarbe bestimmen with nothing chosen');
                for (const control of ['Mischfarbe', 'Close', 'Zurücksetzen']) {
                    await browser.key('Tab');
                    await focusIsOn(control, `Tab in the frame to reach ${control}`);
                }
                await browser.key('Tab');
                await outerFocus(
                    'answer',
                    'Tab from Zurücksetzen to leave the frame for the ' + "platform's answer field",
                );
                await browser.key('Tab', {shift: true});
                await focusIsOn(
                    'Zurücksetzen',
                    'Shift+Tab from the answer field to come back ' + 'to Zurücksetzen',
                );
                for (const control of ['Close', 'Mischfarbe', 'Mischfarbe bestimmen']) {
                    await browser.key('Tab', {shift: true});
                    await focusIsOn(control, `Shift+Tab in the frame to reach ${control}`);
                }
                await browser.key('Tab', {shift: true});
                await outerFocus(
                    'before',
                    'Shift+Tab from Mischfarbe bestimmen to leave the ' +
                        'frame for the link before it',
                );
                await browser.key('Tab');
                await focusIsOn(
                    'Mischfarbe bestimmen',
                    'Tab from the link to come back to ' + 'Mischfarbe bestimmen',
                );

                // The result, copied in the frame, pasted into the platform's answer field once
                // it is on the clipboard (emptied first, lest an earlier copy pass for it).
                await window.press(CIRCLES['rot']);
                await window.press(CIRCLES['grün']);
                await window.press(MIX);
                await window.fieldShows('gelb', 'rot + grün');
                await browser.clearClipboard();
                await window.press(FIELD);
                await window.fieldSelected('a click on the field');
                await browser.key('c', {ctrl: true});
                let copied;
                await waitUntil(
                    'the result copied in the frame',
                    async () => (copied = await browser.clipboardText()) === 'gelb',
                    {timeout: 10_000},
                ).catch((error) => {
                    throw new Failure(
                        `${error.message}: the clipboard holds ${JSON.stringify(copied)}`,
                    );
                });
                const answer = await browser.evaluate(() => {
                    const r = document.getElementById('answer').getBoundingClientRect();
                    return [r.x + r.width / 2, r.y + r.height / 2];
                });
                await browser.click(...answer);
                await outerFocus('answer', 'a click on the answer field to focus it');
                await browser.key('v', {ctrl: true});
                let pasted;
                await waitUntil(
                    'the result pasted into the answer field',
                    async () =>
                        (pasted = await browser.evaluate(
                            () => document.getElementById('answer').value,
                        )) === 'gelb',
                    {timeout: 10_000},
                ).catch((error) => {
                    throw new Failure(`${error.message}: it holds ${JSON.stringify(pasted)}`);
                });
                await window.press(RESET);
                await window.press(CLOSE);
                await waitUntil(
                    'Close in the frame',
                    async () => (await window.message()) === ENDED,
                );
                const calls = await browser.evaluate(() => window.runtimeCallCount);
                check(calls === 0, `the page called the platform's run-time ${calls} times`);

                // The service worker keeps the page for the frame too: without the page's own
                // server, the platform's page shows it again.
                await waitUntil('the service worker to control the page in the frame', () =>
                    window.evaluate(() => !!navigator.serviceWorker.controller),
                );
                await site.stop();
                await browser.reload();
                await window.shown();
                await window.mixAndReset(['grün', 'blau'], 'click', "without the page's server: ");
            });
        },
    },
    {
        // A platform on another site than the page's (here reached as localhost, the page as
        // 127.0.0.1), as where the school's page and the platform have different domains:
        // the service worker still keeps the page for the frame, and after a first visit the
        // platform's page shows it without the page's own server.
        name: 'frame-offline',
        async run({site, open}) {
            await inPlatform(
                site,
                async (platform) => {
                    const browser = await open();
                    const window = new FramedWindow(browser);
                    await window.open(platform.url);
                    await waitUntil('the service worker to control the page in the frame', () =>
                        window.evaluate(() => !!navigator.serviceWorker.controller),
                    );
                    await site.stop();
                    await browser.reload();
                    await window.shown();
                    await window.hasItsOwnSize();
                    await window.mixAndReset(
                        ['rot', 'türkis'],
                        'click',
                        "without the page's server: ",
                    );
                },
                {host: 'localhost'},
            );
        },
    },
    {
        // A platform that keeps the task in a section the learner opens: the page loads and
        // runs in a frame that is not laid out yet (Chromium measures every element in it
        // 0x0, as in a frame of another site that a reload has just given its own process);
        // once the section is open, the window shows whole at its own size.
        name: 'frame-folded',
        async run({site, open}) {
            await inPlatform(
                site,
                async (platform) => {
                    const browser = await open();
                    const window = new FramedWindow(browser);
                    await browser.goto(platform.url);
                    await waitUntil('the page to load in the folded frame', () =>
                        window.evaluate(() => document.readyState === 'complete'),
                    );
                    const summary = await browser.evaluate(() => {
                        const r = document.querySelector('summary').getBoundingClientRect();
                        return [r.x + r.width / 2, r.y + r.height / 2];
                    });
                    await browser.click(...summary);
                    await window.shown();
                    await window.hasItsOwnSize();
                    await window.mixAndReset(['rot', 'grün'], 'click', 'in the opened frame: ');
                },
                {folded: true},
            );
        },
    },
    {
        // On a tablet a finger is the pointer, and the window stays at its own size in the
        // frame, which does not turn with the device as a phone's page does; taps reach it.
        name: 'frame-touch',
        needs: ['touch'],
        async run({site, open}) {
            await inPlatform(site, async (platform) => {
                const browser = await open({width: 1024, height: 768, touch: true});
                const window = new FramedWindow(browser);
                await window.open(platform.url);
                await window.hasItsOwnSize();
                for (const chosen of [['rot', 'grün'], ['türkis']])
                    await window.mixAndReset(chosen, 'tap', 'tapped in the frame: ');
            });
        },
    },
    {
        // A screen reader meets the frame under the window's name, and the window in it.
        name: 'frame-reader',
        needs: ['devtools'],
        async run({site, open}) {
            await inPlatform(site, async (platform) => {
                const browser = await open();
                const window = new FramedWindow(browser);
                await window.open(platform.url);
                const devtools = await browser.devtools();
                await devtools.send('Accessibility.enable');
                const named = (nodes, role) =>
                    nodes
                        .filter((node) => !node.ignored && (node.role || {}).value === role)
                        .map((node) => (node.name || {}).value);
                const {nodes} = await devtools.send('Accessibility.getFullAXTree');
                const frames = named(nodes, 'Iframe');
                check(
                    isDeepStrictEqual(frames, ['Additive Lumikra']),
                    `the platform's page holds frames named ${JSON.stringify(frames)}`,
                );
                const {frameTree} = await devtools.send('Page.getFrameTree');
                const inner = await devtools.send('Accessibility.getFullAXTree', {
                    frameId: frameTree.childFrames[0].frame.id,
                });
                const groups = named(inner.nodes, 'group');
                check(
                    groups.includes('Additive Lumikra'),
                    `the frame holds the groups ${JSON.stringify(groups)}, not the window`,
                );
                const circles = named(inner.nodes, 'checkbox');
                check(
                    isDeepStrictEqual(circles, Object.keys(CIRCLES)),
                    `the frame holds the check boxes ${JSON.stringify(circles)}`,
                );
            });
        },
    },
];
