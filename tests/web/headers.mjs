#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// The page's files as nginx sends them with the configuration that comes with the page
// (nginx.mjs), to browsers that accept brotli, gzip or neither: each file in the encoding
// its stored copies and the browser allow, with its type, with "Vary: Accept-Encoding" where
// it has copies, and as the file itself once decoded, never an older copy of it; and each
// answer, a stored copy or the file, and the 304 it gets when asked again with its ETag, with
// the headers the page is shipped with: the policy with the hashes of the page's own inline
// script and style, nosniff, no-referrer and no-cache, and nothing that would keep a learning
// platform from framing it. Then the same on a copy of the folder in which a file changed after
// its copies were made, as it happens when one file is replaced on a server: nginx sends the
// old copy, and the check must say so.
//
//   headers.mjs SITE   exit 0: passed; 1: failed
//
// Run on the built page, and on the unpacked zip with the configuration that comes in it.

import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import {Failure} from './checks.mjs';
import {Site} from './nginx.mjs';
import {schoolConf} from './site.mjs';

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

// The headers of every answer.
const HEADERS = {
    'x-content-type-options': 'nosniff',
    'referrer-policy': 'no-referrer',
    'cache-control': 'no-cache',
};
// Headers that would keep a learning platform from showing the page in its frame, or the page
// from loading its own files there.
const EMBEDDING = [
    'x-frame-options',
    'cross-origin-resource-policy',
    'cross-origin-embedder-policy',
];

// The hashes of the page's inline scripts and styles, as a browser takes them: the text between
// the tags. The page's data (a script of type application/json) does not run and has none.
function inlineHashes(page) {
    const hashes = {script: [], style: []};
    const element = /<(script|style)\b([^>]*)>([\s\S]*?)<\/\1\s*>/gi;
    for (const [, tag, attributes, text] of page.matchAll(element)) {
        const type = /\btype\s*=\s*"([^"]*)"/i.exec(attributes);
        const runs = !type || /^(module|text\/javascript)?$/i.test(type[1].trim());
        if (tag === 'script' && (!runs || /\bsrc\s*=/i.test(attributes))) continue;
        const digest = crypto.createHash('sha256').update(text).digest('base64');
        hashes[tag].push(`'sha256-${digest}'`);
    }
    return hashes;
}

// The pages load nothing but their own files; the shipped configuration lets any platform frame
// them. One policy serves the pages of every language.
function policyFor(pages) {
    const script = [];
    const style = [];
    for (const page of pages) {
        const hashes = inlineHashes(page);
        script.push(...hashes.script.filter((hash) => !script.includes(hash)));
        style.push(...hashes.style.filter((hash) => !style.includes(hash)));
    }
    script.sort();
    style.sort();
    return [
        "default-src 'none'",
        `script-src ${script.join(' ')}`,
        `style-src ${style.join(' ')}`,
        ...['font', 'img', 'manifest', 'connect', 'worker'].map((kind) => `${kind}-src 'self'`),
        "base-uri 'none'",
        "form-action 'none'",
        'frame-ancestors *',
    ].join('; ');
}

function headerFaults(where, headers, policy) {
    const found = [];
    for (const [name, wanted] of [...Object.entries(HEADERS), ['content-security-policy', policy]])
        if (headers[name] !== wanted)
            found.push(`${where}: ${name} ${headers[name]}, not ${wanted}`);
    for (const name of EMBEDDING)
        if (name in headers) found.push(`${where}: ${name} ${headers[name]} keeps platforms out`);
    return found;
}

function get(url, acceptEncoding, extra = {}) {
    return new Promise((done, fail) => {
        const headers = {...(acceptEncoding === null ? {} : {'Accept-Encoding': acceptEncoding})};
        Object.assign(headers, extra);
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
    // Every file, those of each language's folder too.
    const names = fs
        .readdirSync(site.folder, {recursive: true})
        .filter((name) => !/\.(gz|br)$/.test(name))
        .filter((name) => fs.statSync(path.join(site.folder, name)).isFile())
        .sort();
    const pages = names.filter((name) => path.basename(name) === 'index.html');
    const found = [];
    const policy = policyFor(
        pages.map((page) => fs.readFileSync(path.join(site.folder, page), 'utf8')),
    );
    // A folder's own address answers with its index.html.
    const folders = pages.map((page) => [
        path.dirname(page) === '.' ? '' : path.dirname(page) + '/',
        page,
    ]);
    for (const [address, name] of [...folders, ...names.map((name) => [name, name])]) {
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
            found.push(...headerFaults(where, headers, policy));
            // A browser that holds the answer asks whether it is still current, and is told so
            // with the same headers, which it takes into its copy.
            if (headers.etag) {
                const again = await get(site.url + address, accepted, {
                    'If-None-Match': headers.etag,
                });
                if (again.status === 304)
                    found.push(...headerFaults(`${where}, its 304`, again.headers, policy));
                else found.push(`${where}, asked again with its ETag: status ${again.status}`);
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

// With the configuration that comes with the folder: the build's beside it, the unpacked zip's
// in it.
async function served(folder, check, options) {
    const site = await new Site(folder, options).start();
    try {
        return await check(site);
    } finally {
        await site.stop();
    }
}

async function main(folder) {
    const found = await served(folder, faults);
    if (found.length) throw new Failure(`nginx sends the page wrong:\n  ${found.join('\n  ')}`);
    console.log(
        `PASS: every file of ${folder} in each encoding, with its type and headers, and its 304`,
    );

    // A file changed after its copies: nginx sends the old copies to browsers that take them,
    // the page at both of its addresses, to the three clients of five that take a copy.
    const changed = fs.mkdtempSync(path.join(os.tmpdir(), 'lumikra-changed-'));
    try {
        fs.cpSync(folder, changed, {recursive: true, preserveTimestamps: true});
        fs.appendFileSync(path.join(changed, 'index.html'), '<!-- changed on the server -->\n');
        const stale = await served(changed, faults, {conf: schoolConf(folder)});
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
