// SPDX-License-Identifier: MIT
// The lesson as the SCORM 1.2 package a teacher loads into a learning platform: what the page
// tells the platform's run-time as the learner begins, completes and closes the lesson; how the
// platform starts it; a run-time that misbehaves; and none at all.

import {check, sleep, waitUntil} from '../checks.mjs';
import {
    answered,
    BEGUN,
    callsAre,
    COMPLETED,
    COUNTING_RUNTIME,
    ENDED as ENDED_CALLS,
    inLearningPlatform,
    isFresh,
    leaveLesson,
    pressRestart,
    seconds,
    STARTED,
} from '../platform.mjs';
import {CLOSE, ENDED, FramedWindow, RESET, Window} from './shared.mjs';

export const CASES = [
    {
        // The lesson as a SCORM 1.2 package in a learning platform (platform.mjs), with the
        // platform's calls as it logs them: the attempt begun as the lesson shows; completed at
        // the first mix of a colour the learner chose, and only then; at Close the time spent,
        // the exit, a commit and the finish, in this order. "Lumikra neu starten" shows a fresh
        // window in place, without a word more to the platform, and it mixes; leaving the page
        // after Close ends nothing twice.
        name: 'scorm',
        async run({site, open}) {
            await inLearningPlatform(site, async (platform) => {
                const browser = await open();
                const window = new FramedWindow(browser);
                const loading = Date.now();
                await window.open(platform.url());
                const shown = Date.now();
                let calls = [...STARTED, ...BEGUN];
                await callsAre(browser, calls, 'the lesson shown');

                await window.mixShows([], 'click');
                await callsAre(browser, calls, 'a mix with nothing chosen');
                await window.mixShows(['rot', 'grün'], 'click');
                calls = [...calls, ...COMPLETED];
                await callsAre(browser, calls, 'the first mix of rot + grün');
                await window.press(RESET);
                await window.fieldShows('-', 'the reset');
                await window.mixShows(['magenta'], 'click', 'a second mix: ');
                await callsAre(browser, calls, 'a second mix');

                // Long enough for the time spent to be told in whole seconds.
                await sleep(Math.max(0, 2_000 - (Date.now() - shown)));
                const closing = Date.now();
                await window.press(CLOSE);
                await waitUntil('Close', async () => (await window.message()) === ENDED);
                const closed = Date.now();
                calls = [...calls, ...ENDED_CALLS];
                const log = await callsAre(browser, calls, 'Close');
                const told = log.find((call) => call.args[0] === 'cmi.core.session_time').args[1];
                const least = Math.floor((closing - shown) / 1000);
                const most = Math.ceil((closed - loading) / 1000);
                check(
                    seconds(told) >= least && seconds(told) <= most,
                    `the session time ${told} is not between ${least} and ${most} s`,
                );

                await window.evaluate(() => (window.lessonBeforeRestart = true));
                await pressRestart(window);
                await isFresh(window, 'Lumikra neu starten');
                check(
                    await window.evaluate(() => window.lessonBeforeRestart === true),
                    'Lumikra neu starten loaded the page again',
                );
                await window.mixAndReset(['blau', 'gelb'], 'click', 'after the restart: ');
                await callsAre(browser, calls, 'the restart and a mix after it');
                await leaveLesson(browser);
                await callsAre(browser, calls, 'leaving the page after Close');
                const status = await browser.evaluate(() => window.API.cmi.core.lesson_status);
                check(status === 'completed', `the platform holds the lesson ${status}`);
                console.log(
                    `The platform's calls in ${browser.constructor.engine}:\n  ` +
                        log.map(answered).join('\n  '),
                );
            });
        },
    },
    {
        // How the platform starts the lesson, and how it ends: browsed or reviewed, it records
        // nothing; completed or passed before, it stays so; an attempt resumed is completed by a mix, not
        // begun again; and a lesson left without Close ends as the page goes, once.
        name: 'scorm-modes',
        async run({site, open}) {
            const browser = await open();
            const window = new FramedWindow(browser);
            await inLearningPlatform(site, async (platform) => {
                for (const [what, options, end, calls, status] of [
                    ['browsed', {mode: 'browse'}, 'close', [...STARTED, 'LMSFinish("")']],
                    ['reviewed', {mode: 'review'}, 'close', [...STARTED, 'LMSFinish("")']],
                    [
                        'completed before',
                        {status: 'completed'},
                        'close',
                        [...STARTED, ...ENDED_CALLS],
                        'completed',
                    ],
                    [
                        'passed before',
                        {status: 'passed'},
                        'close',
                        [...STARTED, ...ENDED_CALLS],
                        'passed',
                    ],
                    [
                        'an attempt resumed',
                        {status: 'incomplete'},
                        'close',
                        [...STARTED, ...COMPLETED, ...ENDED_CALLS],
                        'completed',
                    ],
                    [
                        'left without Close',
                        {},
                        'leave',
                        [...STARTED, ...BEGUN, ...COMPLETED, ...ENDED_CALLS],
                        'completed',
                    ],
                ]) {
                    await window.open(platform.url(options));
                    await window.mixAndReset(['rot', 'grün'], 'click', `${what}: `);
                    if (end === 'close') {
                        await window.press(CLOSE);
                        await waitUntil(
                            `${what}: Close`,
                            async () => (await window.message()) === ENDED,
                        );
                    } else {
                        await leaveLesson(browser);
                    }
                    await callsAre(browser, calls, what);
                    if (!status) continue;
                    const held = await browser.evaluate(() => window.API.cmi.core.lesson_status);
                    check(held === status, `${what}: the platform holds the lesson ${held}`);
                }
            });
        },
    },
    {
        // A platform whose run-time misbehaves does not break the lesson: it mixes, closes and
        // starts again as without a platform, with no error, and asks nothing twice.
        name: 'scorm-faulty',
        async run({site, open}) {
            const browser = await open();
            const window = new FramedWindow(browser);
            await inLearningPlatform(site, async (platform) => {
                const setStatus = (status) => `LMSSetValue("cmi.core.lesson_status", "${status}")`;
                for (const [what, fault, calls] of [
                    ['LMSInitialize answers "false"', 'refuses', ['LMSInitialize("")']],
                    [
                        'every LMSSetValue throws',
                        'throws',
                        [...STARTED, ...BEGUN, ...COMPLETED, ...ENDED_CALLS],
                    ],
                    [
                        'every LMSGetValue answers ""',
                        'forgets',
                        [...STARTED, ...COMPLETED, ...ENDED_CALLS],
                    ],
                    [
                        'API lacks LMSCommit',
                        'lacks',
                        [
                            ...STARTED,
                            setStatus('incomplete'),
                            setStatus('completed'),
                            ...ENDED_CALLS.filter((call) => call !== 'LMSCommit("")'),
                        ],
                    ],
                ]) {
                    await window.open(platform.url({fault}));
                    await window.mixShows(['rot', 'grün'], 'click', `${what}: `);
                    await window.press(CLOSE);
                    await waitUntil(
                        `${what}: Close`,
                        async () => (await window.message()) === ENDED,
                    );
                    await pressRestart(window);
                    await isFresh(window, `${what}: Lumikra neu starten`);
                    await window.mixAndReset(['blau', 'gelb'], 'click', `${what}, restarted: `);
                    await callsAre(browser, calls, what);
                }
            });
        },
    },
    {
        // Without a platform, as the page served alone, the page calls no run-time, not even
        // one in its own window, and "Lumikra neu starten" loads the page again, as always.
        name: 'scorm-none',
        async run({site, open}) {
            const restore = site.runBeforePage(COUNTING_RUNTIME);
            try {
                const browser = await open();
                const window = new Window(browser);
                await window.open(site.url);
                await window.mixShows(['rot', 'grün'], 'click');
                await window.press(CLOSE);
                await waitUntil('Close', async () => (await window.message()) === ENDED);
                let calls = await browser.evaluate(() => window.runtimeCallCount);
                check(calls === 0, `the page called a run-time ${calls} times`);
                await browser.evaluate(() => (window.lessonBeforeRestart = true));
                await browser.evaluate(() => document.getElementById('restart').click());
                await waitUntil('Lumikra neu starten to load the page again', () =>
                    browser
                        .evaluate(() => window.lessonBeforeRestart === undefined)
                        .catch(() => false),
                );
                await window.shown();
                calls = await browser.evaluate(() => window.runtimeCallCount);
                check(calls === 0, `the page, loaded again, called a run-time ${calls} times`);
            } finally {
                restore();
            }
        },
    },
];
