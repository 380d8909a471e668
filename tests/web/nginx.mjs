// SPDX-License-Identifier: MIT
// The page's files served by nginx as a school serves them: Debian's nginx, unpacked into the
// build tree by scripts/unpack-nginx and never installed, with resources/web/nginx-lumikra.conf
// included in the location of the page's folder, as the read-mes tell a school to. Around it
// only what a private run needs: no daemon, a free port on 127.0.0.1, and the pid, the logs and
// the temporary folders in a scratch folder of its own. The same interface as site.mjs.

import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {sleep} from './checks.mjs';
import {canConnect, freePort, groupEnded} from './processes.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const SCHOOL_CONF = path.resolve(here, '../../resources/web/nginx-lumikra.conf');
// Where the page lies on the server: in a folder of a site, as on a school's.
const FOLDER = '/lumikra/';

// The folder scripts/unpack-nginx filled.
function unpacked() {
    const root = process.env.LUMIKRA_NGINX;
    if (!root) throw new Error('LUMIKRA_NGINX names no folder unpacked by scripts/unpack-nginx');
    return path.join(root, 'root');
}

export function configuration({site, scratch, port, conf = SCHOOL_CONF, root = unpacked()}) {
    const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
        .map((name) => `    ${name}_temp_path ${scratch}/${name};`)
        .join('\n');
    // Run as root, nginx hands the requests to workers of another user, who may not read a
    // scratch folder of root's.
    const user = process.getuid() === 0 ? 'user root root;\n' : '';
    return `daemon off;
worker_processes 1;
${user}pid ${scratch}/nginx.pid;
lock_file ${scratch}/nginx.lock;
error_log ${scratch}/error.log notice;
load_module ${root}/usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
events {
    worker_connections 64;
}
http {
    # As Debian's nginx.conf has them.
    sendfile on;
    default_type application/octet-stream;
    gzip on;
    log_format requests escape=json
        '{"path": "$request_uri", "status": $status, "encoding": "$sent_http_content_encoding", '
        '"gzipped": "$gzip_ratio"}';
    access_log ${scratch}/access.log requests;
${temp}
    server {
        listen 127.0.0.1:${port};
        location ${FOLDER} {
            alias ${site}/;
            include ${conf};
        }
    }
}
`;
}

export class Site {
    // conf: the school's part of the configuration, where not the repository's.
    constructor(folder, {conf = SCHOOL_CONF} = {}) {
        this.folder = path.resolve(folder);
        this.conf = conf;
        this.binary = path.join(unpacked(), 'usr/sbin/nginx');
        this.scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'lumikra-nginx-'));
        this.log = [];
    }

    async start() {
        try {
            return await this.listen();
        } catch (error) {
            await this.stop();
            throw error;
        }
    }

    async listen() {
        // A port found free may be taken before nginx binds it: then again on another.
        for (let attempt = 1; ; ++attempt) {
            const port = await freePort();
            const conf = path.join(this.scratch, 'nginx.conf');
            fs.writeFileSync(
                conf,
                configuration({site: this.folder, scratch: this.scratch, port, conf: this.conf}),
            );
            const errorLog = path.join(this.scratch, 'error.log');
            // In a process group of its own with its workers, which end with it.
            this.process = spawn(
                this.binary,
                ['-p', `${this.scratch}/`, '-c', conf, '-e', errorLog],
                {stdio: 'ignore', detached: true},
            );
            let exited = false;
            this.process.once('exit', () => {
                exited = true;
            });
            const deadline = Date.now() + 30_000;
            const pid = path.join(this.scratch, 'nginx.pid');
            while (!exited && !(fs.existsSync(pid) && (await canConnect(port)))) {
                if (Date.now() > deadline) throw new Error('nginx did not listen within 30 s');
                await sleep(50);
            }
            if (!exited) {
                this.url = `http://127.0.0.1:${port}${FOLDER}`;
                return this;
            }
            const said = fs.existsSync(errorLog) ? fs.readFileSync(errorLog, 'utf8') : '';
            if (attempt === 3 || !said.includes('Address already in use'))
                throw new Error(`nginx did not start:\n${said}`);
        }
    }

    // Every request so far: path, status and the encoding of the answer, and whether nginx
    // compressed it as it sent it (gzipped, the ratio) rather than sending a stored copy.
    get requests() {
        const file = path.join(this.scratch, 'access.log');
        if (fs.existsSync(file)) {
            this.log = fs
                .readFileSync(file, 'utf8')
                .split('\n')
                .filter(Boolean)
                .map((line) => JSON.parse(line));
        }
        return this.log;
    }

    // nginx sends the page as it is.
    runBeforePage() {
        throw new Error('nginx puts no script into the page');
    }

    // Gone from the network, as for a learner who has none: open connections end too.
    async stop() {
        if (!fs.existsSync(this.scratch)) return;
        this.requests;
        await groupEnded(this.process);
        fs.rmSync(this.scratch, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
    }
}
