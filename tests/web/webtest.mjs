#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Runs one of the page's cases (cases.mjs, which gathers cases/) in one engine (engines.mjs).
//
//   webtest.mjs SITE CASE ENGINE   exit 0: passed; 77: skipped, with the reason; 1: failed
//   webtest.mjs --list             the cases, one a line
//   webtest.mjs --engines          the engines, one a line
//   webtest.mjs --summary FOLDER   every outcome recorded in FOLDER, case by case
//
// Where LUMIKRA_WEB_RESULTS names a folder, the outcome is also written there as CASE.ENGINE,
// for the summary.

import fs from 'node:fs';
import path from 'node:path';

import {CASES} from './cases.mjs';
import {Failure} from './checks.mjs';
import {schoolConf} from './site.mjs';

const ENGINES = ['chromium', 'firefox', 'webkit'];
const SKIPPED = 77;
// Ends a case that hangs, with its browsers, before CTest would cut it off and leave them.
const CASE_TIMEOUT = 270_000;

function record(name, engine, outcome) {
    const folder = process.env.LUMIKRA_WEB_RESULTS;
    if (folder) {
        fs.mkdirSync(folder, {recursive: true});
        fs.writeFileSync(path.join(folder, `${name}.${engine}`), `${outcome}\n`);
    }
    console.log(`${name} in ${engine}: ${outcome}`);
}

function summary(folder) {
    const outcomes = fs.existsSync(folder) ? fs.readdirSync(folder).sort() : [];
    const order = (file) => {
        const [name, engine] = file.split('.');
        const index = CASES.findIndex((c) => c.name === name);
        return [index < 0 ? CASES.length : index, name, ENGINES.indexOf(engine)];
    };
    outcomes.sort((a, b) => {
        const [x, y] = [order(a), order(b)];
        return x[0] - y[0] || x[1].localeCompare(y[1]) || x[2] - y[2];
    });
    console.log('The page, case by case, in each engine:');
    let last = '';
    const width = Math.max(...CASES.map((c) => c.name.length));
    for (const file of outcomes) {
        const [name, engine] = file.split('.');
        const outcome = fs.readFileSync(path.join(folder, file), 'utf8').trim();
        const shown = (name === last ? '' : name).padEnd(width);
        console.log(`  ${shown} ${engine.padEnd(9)} ${outcome}`);
        last = name;
    }
}

async function runCase(folder, name, engine) {
    const test = CASES.find((c) => c.name === name);
    if (!test || !ENGINES.includes(engine))
        throw new Error(`no case ${name} or no engine ${engine}`);
    const {ENGINES: sessions} = await import('./engines.mjs');
    const Engine = sessions[engine];
    const lacking = (test.needs || []).filter((need) => need in Engine.lacks);
    if (lacking.length) {
        record(name, engine, `skipped: ${lacking.map((need) => Engine.lacks[need]).join('; ')}`);
        return SKIPPED;
    }

    const {Site} = await import(test.server === 'nginx' ? './nginx.mjs' : './site.mjs');
    // With the headers of the configuration that comes with the page, its policy among them.
    const site = await new Site(folder, {conf: schoolConf(folder)}).start();
    const opened = [];
    const problems = [];
    // Every browser the case starts; before one closes, what its console holds is taken.
    const open = async (options) => {
        const session = new Engine(site, options);
        opened.push(session);
        const close = session.close.bind(session);
        let closed = false;
        session.close = async () => {
            if (closed) return;
            closed = true;
            try {
                if (session.ready) problems.push(...(await session.consoleProblems()));
            } finally {
                await close();
            }
        };
        await session.open();
        session.ready = true;
        return session;
    };
    let timer;
    try {
        const timeout = new Promise((_, fail) => {
            timer = setTimeout(
                () => fail(new Failure(`the case took over ${CASE_TIMEOUT / 1000} s`)),
                CASE_TIMEOUT,
            );
        });
        await Promise.race([test.run({site, open}), timeout]);
        for (const session of opened) await session.close();
        // Neither a lesson nor a start may leave an error, an unhandled rejection or the
        // program's own chatter in the browser's console.
        if (problems.length) throw new Failure(`the console holds:\n  ${problems.join('\n  ')}`);
    } catch (error) {
        record(name, engine, `failed: ${error instanceof Failure ? error.message : error.stack}`);
        return 1;
    } finally {
        clearTimeout(timer);
        for (const session of opened) await session.close().catch(() => {});
        await site.stop();
    }
    record(name, engine, 'passed');
    return 0;
}

async function main(args) {
    if (args[0] === '--list') {
        console.log(CASES.map((c) => c.name).join('\n'));
        return 0;
    }
    if (args[0] === '--engines') {
        console.log(ENGINES.join('\n'));
        return 0;
    }
    if (args[0] === '--summary') {
        summary(args[1]);
        return 0;
    }
    if (args.length !== 3) {
        console.error(
            'usage: webtest.mjs SITE CASE ENGINE | --list | --engines | --summary FOLDER',
        );
        return 2;
    }
    return runCase(...args);
}

process.exit(await main(process.argv.slice(2)));
