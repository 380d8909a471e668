// SPDX-License-Identifier: MIT
// A learning platform's page that runs the lesson as its SCORM 1.2 package: scorm-again's
// run-time (an LMS's side of SCORM) as window.API, every call to it logged, and the package's
// index.html in a frame, all served from one origin on 127.0.0.1 by the tests' own server. The
// package is the one the build writes beside the site, unpacked as a platform unpacks it.
//
// The page's address says how the platform starts the lesson and where it fails:
//   mode, status   cmi.core.lesson_mode and cmi.core.lesson_status before the lesson starts
//   fault          refuses: LMSInitialize answers "false"; throws: every LMSSetValue throws;
//                  forgets: every LMSGetValue answers ""; lacks: API has no LMSCommit

import {execFile} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';

import {Failure, sleep, waitUntil} from './checks.mjs';
import {Site} from './site.mjs';

const run = promisify(execFile);
const here = path.dirname(fileURLToPath(import.meta.url));

const FUNCTIONS = [
    'LMSInitialize',
    'LMSFinish',
    'LMSGetValue',
    'LMSSetValue',
    'LMSCommit',
    'LMSGetLastError',
    'LMSGetErrorString',
    'LMSGetDiagnostic',
];

// The run-time is wrapped, not only listened to: scorm-again tells its listeners neither the
// answer nor a call it refuses, such as a second LMSInitialize after LMSFinish.
const PLATFORM = `<!DOCTYPE html>
<html lang="de">
<head><meta charset="utf-8"><title>Lernplattform: Licht und Farbe</title>
<link rel="icon" href="data:,">
<script src="scorm12.js"></script>
<script>
(() => {
    const options = new URLSearchParams(location.search);
    const API = new Scorm12API({logLevel: 5});
    if (options.has('mode')) API.cmi.core.lesson_mode = options.get('mode');
    if (options.has('status')) API.cmi.core.lesson_status = options.get('status');
    const fault = options.get('fault');
    window.runtimeCalls = [];
    for (const name of ${JSON.stringify(FUNCTIONS)}) {
        const call = API[name];
        API[name] = (...args) => {
            const logged = {name, args};
            window.runtimeCalls.push(logged);
            if (fault === 'refuses' && name === 'LMSInitialize') return (logged.result = 'false');
            if (fault === 'forgets' && name === 'LMSGetValue') return (logged.result = '');
            if (fault === 'throws' && name === 'LMSSetValue') {
                logged.threw = true;
                throw new Error('the platform lost its connection');
            }
            return (logged.result = call.apply(API, args));
        };
    }
    if (fault === 'lacks') delete API.LMSCommit;
    window.API = API;
})();
</script>
</head>
<body>
<h1>Licht und Farbe</h1>
<iframe src="lesson/index.html" title="Additive Lumikra" width="480" height="440"></iframe>
</body>
</html>
`;

// Another page of the platform, where the learner goes on from the lesson's.
const ELSEWHERE = `<!DOCTYPE html>
<html lang="de">
<head><meta charset="utf-8"><title>Lernplattform: Kursübersicht</title>
<link rel="icon" href="data:,"></head>
<body><h1>Kursübersicht</h1></body>
</html>
`;

// The project's version, as the package's name has it.
function version() {
    const cmake = fs.readFileSync(path.resolve(here, '../../CMakeLists.txt'), 'utf8');
    return cmake.match(/project\(\S+\s+VERSION\s+(\S+)/)[1];
}

export class LearningPlatform {
    // language: the tag of the package's language; none, the German one.
    static async start(site, {language = ''} = {}) {
        const name = `lumikra-${version()}${language ? `-${language}` : ''}-scorm12.zip`;
        const zip = path.join(site.folder, '..', 'packages', name);
        if (!fs.existsSync(zip)) throw new Failure(`the build wrote no ${zip}`);
        const platform = new LearningPlatform();
        platform.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lumikra-scorm-'));
        try {
            await run('unzip', ['-q', zip, '-d', path.join(platform.folder, 'lesson')]);
            fs.writeFileSync(path.join(platform.folder, 'index.html'), PLATFORM);
            fs.writeFileSync(path.join(platform.folder, 'elsewhere.html'), ELSEWHERE);
            fs.copyFileSync(
                path.join(here, 'node_modules/scorm-again/dist/scorm12.js'),
                path.join(platform.folder, 'scorm12.js'),
            );
            platform.site = await new Site(platform.folder).start();
        } catch (error) {
            fs.rmSync(platform.folder, {recursive: true, force: true});
            throw error;
        }
        // What runs before each of the page's own scripts (in WebKit, the console's record)
        // runs before the platform's too.
        platform.site.scripts = site.scripts;
        return platform;
    }

    // The platform's page, starting the lesson as the options say (see above).
    url(options = {}) {
        const query = new URLSearchParams(options).toString();
        return this.site.url + (query ? `?${query}` : '');
    }

    // The platform's other page (above).
    get elsewhere() {
        return this.site.url + 'elsewhere.html';
    }

    async stop() {
        await this.site.stop();
        fs.rmSync(this.folder, {recursive: true, force: true});
    }
}

// The platform's page for a case, stopped after it.
export async function inLearningPlatform(site, run, options) {
    const platform = await LearningPlatform.start(site, options);
    try {
        await run(platform);
    } finally {
        await platform.stop();
    }
}

// SCORM 1.2's time span, HH:MM:SS with two to four digits of hours (the pattern Moodle checks
// it by, its hundredths left out); the seconds it gives.
const TIME_SPAN = /^(\d{2,4}):([0-5]\d):([0-5]\d)$/;
export function seconds(timeSpan) {
    const [, h, m, s] = TIME_SPAN.exec(timeSpan) || [];
    return h === undefined ? NaN : Number(h) * 3600 + Number(m) * 60 + Number(s);
}

// A call as the lesson made it, its time span given by its form alone: LMSGetValue("cmi.x").
export const called = ({name, args}) =>
    `${name}(${args
        .map((arg) => JSON.stringify(TIME_SPAN.test(arg) ? 'HH:MM:SS' : arg))
        .join(', ')})`;

// The same with the run-time's answer, as the log prints it.
export const answered = (call) =>
    `${called(call).replace('"HH:MM:SS"', JSON.stringify(call.args[1]))} → ` +
    (call.threw ? 'threw' : JSON.stringify(call.result));

// The session times the lesson told, in order.
export const sessionTimes = (calls) =>
    calls.filter((call) => call.args[0] === 'cmi.core.session_time').map((call) => call.args[1]);

// For the page's clock, put before its scripts: performance.now() stands still from the start
// but for moveClock(ms), so that a case can make a session of any length, and know it.
export const STOPPED_CLOCK =
    '(() => { const now = performance.now(); let moved = 0; ' +
    'performance.now = () => now + moved; window.moveClock = (ms) => (moved += ms); })();';

const runtimeCalls = (browser) => browser.evaluate(() => window.runtimeCalls);

// Waits until the lesson has made exactly these calls, in this order, and no more; a moment
// later still no more, lest a call repeated a little later pass.
export async function callsAre(browser, expected, what) {
    let calls = [];
    const same = async () => {
        calls = await runtimeCalls(browser);
        return calls.length === expected.length && calls.every((c, i) => called(c) === expected[i]);
    };
    const differ = () =>
        new Failure(
            `${what}: the platform was called\n    ${calls.map(answered).join('\n    ')}\n` +
                `  not\n    ${expected.join('\n    ')}`,
        );
    await waitUntil(what, same, {timeout: 10_000}).catch(() => {
        throw differ();
    });
    await sleep(300);
    if (!(await same())) throw differ();
    return calls;
}

// The lesson's calls, step by step, without their answers.
export const STARTED = [
    'LMSInitialize("")',
    'LMSGetValue("cmi.core.lesson_mode")',
    'LMSGetValue("cmi.core.lesson_status")',
];
export const BEGUN = ['LMSSetValue("cmi.core.lesson_status", "incomplete")', 'LMSCommit("")'];
export const COMPLETED = ['LMSSetValue("cmi.core.lesson_status", "completed")', 'LMSCommit("")'];
// The time so far, kept while the session goes on.
export const KEPT = ['LMSSetValue("cmi.core.session_time", "HH:MM:SS")', 'LMSCommit("")'];
export const ENDED = [
    'LMSSetValue("cmi.core.session_time", "HH:MM:SS")',
    'LMSSetValue("cmi.core.exit", "")',
    'LMSCommit("")',
    'LMSFinish("")',
];

// For a platform page that the lesson must leave alone (one on another origin, or the page's
// own window): a run-time that counts every call made to it.
export const COUNTING_RUNTIME =
    'window.runtimeCallCount = 0; window.API = {}; ' +
    `for (const name of ${JSON.stringify(FUNCTIONS)}) ` +
    "window.API[name] = () => { ++window.runtimeCallCount; return 'true'; };";

// Presses "Lumikra neu starten", which Close shows in the frame, with the mouse.
export async function pressRestart(window) {
    const [x, y] = await window.evaluate(() => {
        const r = document.getElementById('restart').getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
    });
    const [left, top] = await window.browser.evaluate(() => {
        const frame = document.querySelector('iframe');
        const r = frame.getBoundingClientRect();
        return [r.x + frame.clientLeft, r.y + frame.clientTop];
    });
    await window.browser.click(left + x, top + y);
}

// The window in the frame as at start: shown whole at its own size, no circle chosen, each
// caption its colour's name, the field "-", nothing said, and the mix button focused.
export async function isFresh(window, what) {
    await window.shown();
    await window.hasItsOwnSize();
    await window.hasChosen([], what);
    await window.fieldShows('-', what);
    const [captions, names, said] = await window.evaluate(() => {
        const circles = [...document.querySelectorAll('[role=checkbox]')];
        return [
            circles.map((c) => document.getElementById(c.dataset.caption).textContent),
            circles.map((c) => c.getAttribute('aria-label')),
            document.getElementById('message').textContent +
                document.getElementById('announcer').textContent,
        ];
    });
    if (captions.join() !== names.join() || said !== '')
        throw new Failure(
            `${what}: the captions read ${JSON.stringify(captions)}, and the page says ` +
                JSON.stringify(said),
        );
    await waitUntil(
        `${what}: the focus on Mischfarbe bestimmen`,
        async () => (await window.focused()) === 'Mischfarbe bestimmen',
        {timeout: 5_000},
    );
}

// The frame goes to another page, as when the learner moves on in the platform, and the
// lesson's page is gone.
export async function leaveLesson(browser) {
    await browser.evaluate(() => {
        document.querySelector('iframe').src = 'about:blank';
    });
    await waitUntil('the frame to leave the lesson', () =>
        browser.evaluate(() => {
            const frame = document.querySelector('iframe').contentDocument;
            return frame && frame.URL === 'about:blank' && frame.readyState === 'complete';
        }),
    );
}
