// SPDX-License-Identifier: MIT
// The page's files served on 127.0.0.1 on a free port, as any static web server sends them,
// keeping the path and status of every request.

import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.woff2': 'font/woff2',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
};

export class Site {
    constructor(folder) {
        this.folder = path.resolve(folder);
        this.requests = [];
        this.scripts = new Set();
        this.server = http.createServer((request, response) => this.serve(request, response));
    }

    async start() {
        await new Promise((done, fail) => {
            this.server.once('error', fail);
            this.server.listen(0, '127.0.0.1', done);
        });
        this.url = `http://127.0.0.1:${this.server.address().port}/`;
        return this;
    }

    // A script that runs in the page before any of its own, whichever engine shows it, until
    // the function returned is called.
    runBeforePage(source) {
        this.scripts.add(source);
        return () => this.scripts.delete(source);
    }

    async serve(request, response) {
        let name = decodeURIComponent(new URL(request.url, this.url).pathname);
        if (name.endsWith('/')) name += 'index.html';
        const file = path.join(this.folder, path.normalize(name));
        let status = 200;
        try {
            if (!file.startsWith(this.folder + path.sep)) throw new Error('outside the site');
            let body = await fs.readFile(file);
            if (name.endsWith('.html') && this.scripts.size) {
                const scripts = [...this.scripts]
                    .map((source) => `<script>${source}</script>`)
                    .join('');
                body = String(body).replace('<head>', `<head>${scripts}`);
            }
            response.writeHead(200, {
                'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
            });
            response.end(body);
        } catch {
            status = 404;
            response.writeHead(404);
            response.end();
        }
        this.requests.push({path: request.url, status});
    }

    // Gone from the network, as for a learner who has none: open connections end too.
    async stop() {
        if (!this.server.listening) return;
        const closed = new Promise((done) => this.server.close(done));
        this.server.closeAllConnections();
        await closed;
    }
}
