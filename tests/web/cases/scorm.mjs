// SPDX-License-Identifier: MIT
// The lesson as the SCORM 1.2 package a teacher loads into a learning platform: what the page
// tells the platform's run-time as the learner begins, completes and closes the lesson; how the
// platform starts it; a run-time that misbehaves; and none at all.

import {isDeepStrictEqual} from 'node:util';

import {check, Failure, sleep, waitUntil} from '../checks.mjs';
import {
    answered,
    BEGUN,
    callsAre,
    COMPLETED,
    COUNTING_RUNTIME,
    ENDED as ENDED_CALLS,
    inLearningPlatform,
    isFresh,
    KEPT,
    leaveLesson,
    pressRestart,
    seconds,
    sessionTimes,
    STARTED,
    STOPPED_CLOCK,
} from '../platform.mjs';
import {CIRCLES, CLOSE, ENDED, FramedWindow, RESET, Window} from './shared.mjs';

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
        // begun again; and a lesson left without Close ends as the page goes, once. On a clock
        // that stands still but where a row moves it, each row knows the session times told:
        // for sessions of any length; each time the page is hidden while the session is open
        // (the time kept and committed, not finished); for a lesson closed before it was done,
        // whose session goes on through "Lumikra neu starten" and ends with the first Close
        // after the mix or as the page goes; and for the platform's page left and restored
        // from the back/forward cache, the window in it as it was, which says no more to a
        // platform it has finished with.
        name: 'scorm-modes',
        async run({site, open}) {
            const restoreClock = site.runBeforePage(STOPPED_CLOCK);
            const browser = await open();
            const window = new FramedWindow(browser);
            const MINUTE = 60_000;
            const HOUR = 60 * MINUTE;
            const BROWSED = [...STARTED, 'LMSFinish("")'];
            const DONE = [...STARTED, ...BEGUN, ...COMPLETED, ...ENDED_CALLS];

            // What the learner sees of the window and the page's status, with the circles
            // chosen.
            const seen = () =>
                window.evaluate(() => ({
                    shown: !document.getElementById('screen').hidden,
                    chosen: [
                        ...document.querySelectorAll('[role=checkbox][aria-checked=true]'),
                    ].map((e) => e.getAttribute('aria-label')),
                    field: document.querySelector('input[aria-label=Mischfarbe]').value,
                    message: document.getElementById('message').textContent,
                    restart: !document.getElementById('restart').hidden,
                }));
            // The platform's page left for another of its pages, and back: the browser restores
            // it from its back/forward cache, the lesson's frame as it was, a circle chosen
            // where the window was shown.
            async function awayAndBack(platform, what) {
                const before = await seen();
                if (before.shown) await window.press(CIRCLES['blau']);
                const left = await seen();
                await window.evaluate(() => {
                    window.beforeLeaving = true;
                    window.addEventListener(
                        'pageshow',
                        (event) => (window.restored = event.persisted),
                    );
                });
                await browser.goto(platform.elsewhere);
                await browser.back();
                await waitUntil(
                    `${what}: the page to come back from the back/forward cache`,
                    () =>
                        window
                            .evaluate(() => window.beforeLeaving === true && window.restored)
                            .catch(() => false),
                    {timeout: 15_000},
                );
                const back = await seen();
                check(
                    isDeepStrictEqual(back, left),
                    `${what}: the window came back as ${JSON.stringify(back)}, not as it was, ` +
                        JSON.stringify(left),
                );
                if (back.shown) await window.hasItsOwnSize();
            }
            const STEPS = {
                mix: (platform, what) => window.mixAndReset(['rot', 'grün'], 'click', `${what}: `),
                async close(platform, what) {
                    await window.press(CLOSE);
                    await waitUntil(
                        `${what}: Close`,
                        async () => (await window.message()) === ENDED,
                    );
                },
                async restart(platform, what) {
                    await pressRestart(window);
                    await isFresh(window, `${what}: Lumikra neu starten`);
                },
                hide: () => browser.hide(),
                show: () => browser.show(),
                leave: () => leaveLesson(browser),
                'away and back': awayAndBack,
            };

            // Each row: what it is, the platform's options, the learner's steps (a number moves
            // the page's clock on by so many milliseconds), the calls, the status the platform
            // holds after them, and the session times told.
            const ROWS = [
                ['browsed', {mode: 'browse'}, ['mix', 'close'], BROWSED],
                ['reviewed', {mode: 'review'}, ['mix', 'close'], BROWSED],
                [
                    'completed before',
                    {status: 'completed'},
                    ['mix', 'close'],
                    [...STARTED, ...ENDED_CALLS],
                    'completed',
                ],
                [
                    'passed before',
                    {status: 'passed'},
                    ['mix', 'close'],
                    [...STARTED, ...ENDED_CALLS],
                    'passed',
                ],
                [
                    'an attempt resumed',
                    {status: 'incomplete'},
                    ['mix', 'close'],
                    [...STARTED, ...COMPLETED, ...ENDED_CALLS],
                    'completed',
                ],
                ['left without Close', {}, ['mix', 'leave'], DONE, 'completed'],

                [
                    'a session of 7 min',
                    {},
                    ['mix', 7 * MINUTE, 'close'],
                    DONE,
                    'completed',
                    ['00:07:00'],
                ],
                [
                    'a session of 59:59',
                    {},
                    ['mix', HOUR - 1000, 'close'],
                    DONE,
                    'completed',
                    ['00:59:59'],
                ],
                [
                    'a session of 61 min',
                    {},
                    ['mix', 61 * MINUTE, 'close'],
                    DONE,
                    'completed',
                    ['01:01:00'],
                ],
                [
                    'a session of 10 h',
                    {},
                    ['mix', 10 * HOUR, 'close'],
                    DONE,
                    'completed',
                    ['10:00:00'],
                ],
                [
                    'a session of 123 h 4 min 5 s',
                    {},
                    ['mix', 123 * HOUR + 4 * MINUTE + 5000, 'close'],
                    DONE,
                    'completed',
                    ['123:04:05'],
                ],
                [
                    'a session of 10,000 h',
                    {},
                    ['mix', 10_000 * HOUR, 'close'],
                    DONE,
                    'completed',
                    ['9999:59:59'],
                ],

                [
                    'mix, hide, show, leave',
                    {},
                    [3 * MINUTE, 'mix', 'hide', 'show', 2 * MINUTE, 'leave'],
                    [...STARTED, ...BEGUN, ...COMPLETED, ...KEPT, ...ENDED_CALLS],
                    'completed',
                    ['00:03:00', '00:05:00'],
                ],
                [
                    'hidden twice before the mix',
                    {},
                    [MINUTE, 'hide', 'show', MINUTE, 'hide', 'show', 'mix', 'close'],
                    [...STARTED, ...BEGUN, ...KEPT, ...KEPT, ...COMPLETED, ...ENDED_CALLS],
                    'completed',
                    ['00:01:00', '00:02:00', '00:02:00'],
                ],
                ['hidden after Close', {}, ['mix', 'close', 'hide', 'show'], DONE, 'completed'],
                ['browsed and hidden', {mode: 'browse'}, ['hide', 'show', 'close'], BROWSED],

                [
                    'Close, restart, mix, Close',
                    {},
                    [7 * MINUTE, 'close', 'restart', MINUTE, 'mix', 'close', 'leave'],
                    [...STARTED, ...BEGUN, ...KEPT, ...COMPLETED, ...ENDED_CALLS],
                    'completed',
                    ['00:07:00', '00:08:00'],
                ],
                [
                    'closed before the mix, twice',
                    {},
                    ['close', 'restart', MINUTE, 'close', 'restart', 'mix', MINUTE, 'leave'],
                    [...STARTED, ...BEGUN, ...KEPT, ...KEPT, ...COMPLETED, ...ENDED_CALLS],
                    'completed',
                    ['00:00:00', '00:01:00', '00:02:00'],
                ],
                [
                    'closed before the mix, hidden, and left',
                    {},
                    [MINUTE, 'close', 'hide', 'show', MINUTE, 'leave'],
                    [...STARTED, ...BEGUN, ...KEPT, ...KEPT, ...ENDED_CALLS],
                    'incomplete',
                    ['00:01:00', '00:01:00', '00:02:00'],
                ],
                [
                    'browsed, closed before a mix',
                    {mode: 'browse'},
                    ['close', 'restart', 'mix', 'close'],
                    BROWSED,
                ],

                [
                    'mixed, away and back',
                    {},
                    ['mix', 'away and back', 'hide', 'show', 'close'],
                    DONE,
                    'completed',
                ],
                [
                    'closed before the mix, away and back',
                    {},
                    ['close', 'away and back', 'restart', 'mix', 'close'],
                    [...STARTED, ...BEGUN, ...KEPT, ...ENDED_CALLS],
                    'incomplete',
                ],
            ];
            const told = [];
            try {
                await inLearningPlatform(site, async (platform) => {
                    for (const [what, options, steps, calls, status, times] of ROWS) {
                        await window.open(platform.url(options));
                        for (const step of steps) {
                            if (typeof step === 'number')
                                await window.evaluate((ms) => window.moveClock(ms), step);
                            else await STEPS[step](platform, what);
                        }
                        const log = await callsAre(browser, calls, what);
                        if (status) {
                            const held = await browser.evaluate(
                                () => window.API.cmi.core.lesson_status,
                            );
                            check(
                                held === status,
                                `${what}: the platform holds the lesson ${held}`,
                            );
                        }
                        const spans = sessionTimes(log);
                        check(
                            !times || isDeepStrictEqual(spans, times),
                            `${what}: the session times told are ${spans.join(', ')}, not ` +
                                (times || []).join(', '),
                        );
                        told.push(`${what}: ${spans.join(', ') || 'none'}`);
                        if (
                            what === 'Close, restart, mix, Close' ||
                            what === 'mix, hide, show, leave'
                        )
                            console.log(
                                `${what}, the platform's calls in ${browser.constructor.engine}:\n  ` +
                                    log.map(answered).join('\n  '),
                            );
                    }
                });
            } finally {
                restoreClock();
            }
            console.log(
                `The session times told in ${browser.constructor.engine}:\n  ${told.join('\n  ')}`,
            );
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
        // one in its own window, hidden and shown or left and restored from the back/forward
        // cache (which a page that listens for unload never is, as the window as it was
        // shows), and "Lumikra neu starten" loads the page again, as always.
        name: 'scorm-none',
        async run({site, open}) {
            const restore = site.runBeforePage(COUNTING_RUNTIME);
            try {
                const browser = await open();
                const window = new Window(browser);
                await window.open(site.url);
                await window.mixShows(['rot', 'grün'], 'click');
                await browser.hide();
                await browser.show();
                const seen = () =>
                    browser.evaluate(() => [
                        window.restored,
                        document.querySelector('input[aria-label=Mischfarbe]').value,
                        [...document.querySelectorAll('[role=checkbox][aria-checked=true]')].map(
                            (e) => e.getAttribute('aria-label'),
                        ),
                    ]);
                await browser.evaluate(() =>
                    window.addEventListener(
                        'pageshow',
                        (event) => (window.restored = event.persisted),
                    ),
                );
                // Another page of the site, with an icon of its own: a page without one would
                // have the browser ask for a favicon that is not there.
                await browser.goto(site.url + 'en/');
                await browser.back();
                let back;
                await waitUntil(
                    'the page to come back from the back/forward cache',
                    async () => (back = await seen().catch(() => null)) && back[0] !== undefined,
                    {timeout: 15_000},
                ).catch((error) => {
                    throw new Failure(`${error.message}: the page shows ${JSON.stringify(back)}`);
                });
                check(
                    isDeepStrictEqual(back, [true, 'gelb', ['rot', 'grün']]),
                    `back in the page, it was restored ${back[0]}, shows ${back[1]} and has ` +
                        `${back[2].join(' + ') || 'nothing'} chosen`,
                );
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
