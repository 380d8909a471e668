#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Where the page looks for a learning platform's SCORM run-time (src/web/scorm.js), run on
// windows made for each row: in the frame's parent and the windows above it, ten at most, then
// in the window that opened the top window and those above that, ten at most; never in the
// page's own window, and not past a window of another origin, whose properties but its parent,
// top and opener cannot be read. Each row says which window's run-time the page starts, if
// any. The browsers' cases (cases/scorm.mjs)
// run the page in a real platform's frame.
//
//   platformsearch.mjs SCORM_JS   exit 0: passed; 1: failed

import fs from 'node:fs';
import vm from 'node:vm';

// The names of the windows whose run-time the page started, in order.
let started = [];

// A window; `runtime` gives it a platform's run-time, `other` another origin than the page's,
// `opener` the window that opened it, which only a top window has: a browser gives a frame
// none. A browser lets the page read a window of another origin's parent, top and opener, and
// throws on anything else.
function place({name, runtime = false, other = false, opener = null}, parent) {
    if (parent && opener) throw new Error(`${name}: a frame has no opener`);
    const window = {name, opener, addEventListener() {}};
    window.parent = parent || window;
    window.top = parent ? parent.top : window;
    if (runtime)
        window.API = {
            LMSInitialize: () => {
                started.push(name);
                return 'true';
            },
        };
    if (!other) return window;
    const proxy = new Proxy(window, {
        get(target, property) {
            if (property === 'parent') return parent || proxy;
            if (property === 'top') return parent ? parent.top : proxy;
            if (property === 'opener') return opener;
            throw new Error(`SecurityError: Blocked a frame from accessing ${name}`);
        },
    });
    return proxy;
}

// Windows from the top down, each the parent of the next; the last one.
const frames = (...windows) => windows.reduce((parent, shape) => place(shape, parent), null);

const platform = {name: 'platform', runtime: true};
const page = {name: 'page'};
const between = (count) => Array.from({length: count}, (_, i) => ({name: `frame ${i + 1}`}));

// Each row: what it is, the page's window, and the window whose run-time the page starts (none:
// null).
const ROWS = [
    ["the platform's frame", frames(platform, page), 'platform'],
    ["a frame in the platform's frame", frames(platform, {name: 'player'}, page), 'platform'],
    ['the platform ten windows up', frames(platform, ...between(9), page), 'platform'],
    ['the platform eleven windows up', frames(platform, ...between(10), page), null],
    ['a frame of another origin', frames({...platform, other: true}, page), null],
    [
        'a frame in a frame of another origin',
        frames(platform, {name: 'school', other: true}, page),
        null,
    ],
    ['the page alone, with a run-time of its own', frames({...page, runtime: true}), null],
    ['opened by the platform', frames({...page, opener: frames(platform)}), 'platform'],
    [
        "opened by the platform's frame",
        frames({...page, opener: frames(platform, {name: 'player'})}),
        'platform',
    ],
    [
        'opened by a frame, the platform ten windows up from it',
        frames({...page, opener: frames(platform, ...between(8), {name: 'player'})}),
        'platform',
    ],
    [
        'opened by a frame, the platform eleven windows up from it',
        frames({...page, opener: frames(platform, ...between(9), {name: 'player'})}),
        null,
    ],
    [
        'opened by another origin',
        frames({...page, opener: frames({...platform, other: true})}),
        null,
    ],
    [
        'opened by a frame of another origin in the platform',
        frames({...page, opener: frames(platform, {name: 'player', other: true})}),
        null,
    ],
    [
        'a frame in a window the platform opened',
        frames({name: 'popup', runtime: true, opener: frames(platform)}, page),
        'popup',
    ],
    [
        'framed in a pop-up that the platform opened',
        frames({name: 'popup', opener: frames(platform)}, page),
        'platform',
    ],
    [
        "framed twice in a pop-up that the platform's frame opened",
        frames({name: 'popup', opener: frames(platform, {name: 'player'})}, {name: 'player'}, page),
        'platform',
    ],
    [
        'framed by another origin in a pop-up that the platform opened',
        frames({name: 'school', other: true, opener: frames(platform)}, page),
        'platform',
    ],
    [
        'framed in a pop-up that another origin opened',
        frames({name: 'popup', opener: frames({...platform, other: true})}, page),
        null,
    ],
];

function main(scormJs) {
    const source = fs.readFileSync(scormJs, 'utf8');
    const failures = [];
    for (const [what, window, wanted] of ROWS) {
        started = [];
        const document = {addEventListener() {}};
        const context = vm.createContext({window, document, performance});
        vm.runInContext(source, context, {filename: scormJs});
        let connection;
        try {
            connection = context.connectLearningPlatform();
        } catch (error) {
            failures.push(`${what}: the search threw ${error.message}`);
            continue;
        }
        const expected = wanted ? [wanted] : [];
        if (started.join() !== expected.join() || (connection === null) !== !wanted)
            failures.push(
                `${what}: the page started ${started.join(' and ') || 'no run-time'} and ` +
                    `returned ${connection === null ? 'null' : 'a connection'}, not ` +
                    (wanted ? `${wanted}'s alone` : 'none and null'),
            );
    }
    for (const failure of failures) console.log(`FAIL: ${failure}`);
    if (!failures.length) console.log(`PASS: the run-time found in each of ${ROWS.length} places`);
    return failures.length ? 1 : 0;
}

process.exit(main(process.argv[2]));
