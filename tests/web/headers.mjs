#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// The page's files as nginx sends them with the configuration the read-mes give a school
// (nginx.mjs), to browsers that accept brotli, gzip or neither: each file in the encoding
// its stored copies and the browser allow, with its type, with "Vary: Accept-Encoding" where
// it has copies, and as the file itself once decoded, never an older copy of it. Then the same
// on a copy of the folder in which a file changed after its copies were made, as it happens
// when one file is replaced on a server: nginx sends the old copy, and the check must say so.
//
//   headers.mjs SITE   exit 0: passed; 1: failed
//
// Run on the built page, and on the unpacked zip with the configuration that comes in it.

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import {Failure} from './checks.mjs';
import {Site} from './nginx.mjs';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.woff2': 'font/woff2',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
    '.conf': 'text/plain; charset=utf-8',
};
// What browsers send, and the stored copies they take, best first: Chromium's and Firefox's over
// https and on localhost, Firefox's over plain http, a client that takes no encoding, and one
// that refuses brotli.
const CLIENTS = [
    ['gzip, deflate, br, zstd', ['br', 'gzip']],
    ['gzip, deflate', ['gzip']],
    [null, []],
    ['identity', []],
    ['br;q=0, gzip', ['gzip']],
];
const DECODE = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync};

function get(url, acceptEncoding) {
    return new Promise((done, fail) => {
        const headers = acceptEncoding === null ? {} : {'Accept-Encoding': acceptEncoding};
        http.get(url, {headers}, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () =>
                done({
                    status: response.statusCode,
                    headers: response.headers,
                    body: Buffer.concat(chunks),
                }),
            );
            response.on('error', fail);
        }).on('error', fail);
    });
}

// Every way the page's files are sent wrong, one a line.
async function faults(site) {
    const names = fs
        .readdirSync(site.folder)
        .filter((name) => !/\.(gz|br)$/.test(name))
        .sort();
    const found = [];
    // The folder's own address answers with index.html.
    for (const [address, name] of [['', 'index.html'], ...names.map((name) => [name, name])]) {
        const file = fs.readFileSync(path.join(site.folder, name));
        const copies = ['br', 'gzip'].filter((encoding) =>
            fs.existsSync(path.join(site.folder, `${name}.${encoding === 'br' ? 'br' : 'gz'}`)),
        );
        const type = TYPES[path.extname(name)];
        if (!type) {
            found.push(`${name}: no type is known for it`);
            continue;
        }
        for (const [accepted, taken] of CLIENTS) {
            const where = `${address || '(the folder)'} for Accept-Encoding ${accepted}`;
            const {status, headers, body} = await get(site.url + address, accepted);
            const encoding = headers['content-encoding'];
            const wanted = taken.find((e) => copies.includes(e));
            if (status !== 200) {
                found.push(`${where}: status ${status}`);
                continue;
            }
            if (encoding !== wanted)
                found.push(`${where}: Content-Encoding ${encoding}, not ${wanted}`);
            if (headers['content-type'] !== type)
                found.push(`${where}: Content-Type ${headers['content-type']}, not ${type}`);
            if (copies.length && headers.vary !== 'Accept-Encoding')
                found.push(`${where}: Vary ${headers.vary}, not Accept-Encoding`);
            if (Number(headers['content-length']) !== body.length)
                found.push(
                    `${where}: Content-Length ${headers['content-length']} for ` +
                        `${body.length} bytes`,
                );
            let decoded = body;
            try {
                if (DECODE[encoding]) decoded = DECODE[encoding](body);
            } catch {
                found.push(`${where}: the ${encoding} body does not decode`);
                continue;
            }
            if (!decoded.equals(file))
                found.push(
                    `${where}: the body is not ${name} as it is now` +
                        (encoding ? ` (an older ${encoding} copy)` : ''),
                );
        }
    }
    return found;
}

// The unpacked zip brings the configuration a school takes from it.
async function served(folder, check) {
    const conf = path.join(folder, 'nginx-lumikra.conf');
    const site = await new Site(folder, fs.existsSync(conf) ? {conf} : {}).start();
    try {
        return await check(site);
    } finally {
        await site.stop();
    }
}

async function main(folder) {
    const found = await served(folder, faults);
    if (found.length) throw new Failure(`nginx sends the page wrong:\n  ${found.join('\n  ')}`);
    console.log(`PASS: every file of ${folder} in each encoding, with its type`);

    // A file changed after its copies: nginx sends the old copies to browsers that take them,
    // the page at both of its addresses, to the three clients of five that take a copy.
    const changed = fs.mkdtempSync(path.join(os.tmpdir(), 'lumikra-changed-'));
    try {
        fs.cpSync(folder, changed, {recursive: true, preserveTimestamps: true});
        fs.appendFileSync(path.join(changed, 'index.html'), '<!-- changed on the server -->\n');
        const stale = await served(changed, faults);
        const olderCopies = stale.filter((line) =>
            /^(index\.html|\(the folder\)) .*not index\.html .*an older (br|gzip) copy/.test(line),
        );
        const others = stale.filter((line) => !olderCopies.includes(line));
        if (olderCopies.length !== 6 || others.length)
            throw new Failure(
                'an index.html changed after its copies, which nginx sends as they ' +
                    'are, is not found as six older copies sent:\n  ' +
                    stale.join('\n  '),
            );
    } finally {
        fs.rmSync(changed, {recursive: true, force: true});
    }
    console.log('PASS: a file changed after its copies is found sent as the older copies');
}

try {
    await main(process.argv[2]);
} catch (error) {
    console.log(`FAIL: ${error instanceof Failure ? error.message : error.stack}`);
    process.exit(1);
}
